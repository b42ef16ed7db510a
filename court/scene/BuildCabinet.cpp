/*
 * Builds the cabinet panel on the administration view: a back button, one shared dismissal
 * question, five post rows made by one template, and two notices on canvases of their own. The
 * question is built before the posts because each post stores its panel, yes button and label.
 * Posts, texts and notices are then stored in the manager, whose start step refreshes the posts
 * from the save. The posts and notices start with their faces and canvases hidden, and later state
 * changes or manager calls show them.
 */
#include "court/scene/BuildCabinet.h"

#include <functional>
#include <string>

#include "court/ministers/MinisterCloseButtonHandle.h"
#include "court/scene/PanelParts.h"
#include "court/scene/PanelTexts.h"
#include "engine/ui/Canvas.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr int kNoticeSortingOrder = 40;
constexpr eng::Color kPanelColor{0.13f, 0.10f, 0.08f, 0.97f};
constexpr eng::Color kPostColor{0.27f, 0.21f, 0.15f, 1};
constexpr eng::Color kLockColor{0.18f, 0.16f, 0.15f, 1};
constexpr eng::Vec2 kPostSize{960, 270};
constexpr float kFirstPostY = 520;
// Posts are 270 high, so a spacing of 290 leaves 20 between them. Indexes 0 to 4 give y = 520,
// 230, -60, -350 and -640; a sixth row at -930 would fall outside the panel, which is 1780 high.
constexpr float kPostSpacing = 290;

// The labels and button of a stat column on the Assigned face.
eng::TextLabel& Stat(UiBuilder& ui, const PanelTexts& texts, eng::SceneObject& face, const char* name,
                     const char* captionField, float x) {
  // Caption and value share the column's x and differ only in y. The value label is returned for
  // the post to fill, while the caption is settled by its text binding.
  texts.Bind(ui.Label(face, std::string(name) + "Caption", "", {x, 45}, {150, 50}, 30), captionField);
  return ui.Label(face, name, "", {x, -10}, {150, 60}, 42);
}

// The Post parameter picks the component to add; the layout is the same for each post. The index
// sets only the row's height on the panel. The post receives its own faces and labels as well as
// the dismissal parts it shares with the other posts.
template <class Post>
Post& BuildPost(UiBuilder& ui, const PanelTexts& texts, eng::SceneObject& panel, const char* name,
                const char* titleField, int index, CharacterSelectionCanvasHandler& selection,
                eng::SceneObject& firePanel, eng::Button& fireYes, eng::TextLabel& fireQuestion) {
  eng::SceneObject& root =
      ui.Box(panel, name, {0, kFirstPostY - kPostSpacing * static_cast<float>(index)}, kPostSize);
  root.AddComponent<eng::Image>().SetColor(kPostColor);
  auto& post = root.AddComponent<Post>();
  texts.Bind(ui.Label(root, "PostTitle", "", {0, 100}, {900, 60}, 40), titleField);
  // These four are shared by the five posts, so a change that one post makes to the yes button or
  // the question text is seen by the others too.
  post._characterSelectionCanvasHandler = &selection;
  post.FirePanel = &firePanel;
  post.FireMinisterButton = &fireYes;
  post.FireMinisterDescription = &fireQuestion;

  eng::SceneObject& locked = ui.Box(root, "Locked", {0, -25}, {940, 180});
  locked.AddComponent<eng::Image>().SetColor(kLockColor);
  post._lockedDescriptionText = &ui.Label(locked, "LockText", "", {0, 0}, {900, 160}, 38);
  post.LockedState = &locked;

  eng::SceneObject& empty = ui.Box(root, "Empty", {0, -25}, {940, 180});
  eng::Button& appoint =
      texts.Bind(ui.Button(empty, "AppointButton", {0, 0}, {420, 120}, "Appoint"), "CabinetPanel.Appoint");
  // The listener is a method of Minister, so the post is passed as its base class to match the
  // member pointer.
  appoint.OnClick.AddPersistent<&Minister::OnAssignedButtonClicked>(static_cast<Minister*>(&post));
  post.EmptyState = &empty;

  eng::SceneObject& assigned = ui.Box(root, "Assigned", {0, -25}, {940, 180});
  const PortraitImages portrait = Portrait(ui, assigned, {-390, 0}, 150);
  post.IconBG = &portrait.background;
  post.Icon = &portrait.portrait;
  post.NameText = &ui.Label(assigned, "Name", "", {-200, 45}, {220, 60}, 40);
  texts.Bind(ui.Label(assigned, "AgeCaption", "", {-250, -20}, {120, 50}, 30), "Panels.Age");
  post.AgeText = &ui.Label(assigned, "Age", "", {-150, -20}, {80, 50}, 34);
  post.IQText = &Stat(ui, texts, assigned, "IQ", "Panels.IQ", -20);
  post.InfluenceText = &Stat(ui, texts, assigned, "Influence", "Panels.Influence", 120);
  post.MilitaryText = &Stat(ui, texts, assigned, "Military", "Panels.Military", 260);
  post._additionText = &ui.Label(assigned, "Addition", "", {-20, -70}, {520, 70}, 30);
  eng::Button& fire =
      texts.Bind(ui.Button(assigned, "FireButton", {390, -20}, {150, 100}, "Dismiss"), "CabinetPanel.Fire");
  // Held as an eng::Ref and checked on each click, so the listener does nothing when the panel is
  // no longer there.
  const eng::Ref<eng::SceneObject> fireRef(firePanel);
  fire.OnClick.AddPersistent(std::function<void()>([fireRef] {
                               if (eng::SceneObject* p = fireRef.Get()) p->SetActive(true);
                             }),
                             &post);
  // A second listener on the same button: the first shows the shared panel, this one tells the
  // post that the question is about its own holder. Without it the yes button would stay bound to
  // whichever post opened the question before.
  fire.OnClick.AddPersistent<&Minister::OnFirePanelOpened>(static_cast<Minister*>(&post));
  post.AssignedState = &assigned;

  // No face is chosen here. The post's first state shows the right one when MinisterState::OnEnter
  // runs; until then only the title and the background of the row are visible.
  locked.SetActive(false);
  empty.SetActive(false);
  assigned.SetActive(false);
  return post;
}

// A notice on a canvas of its own: its text and the button that closes it.
template <auto Close>
eng::SceneObject& BuildNotice(UiBuilder& ui, const PanelTexts& texts, const char* name,
                              MinisterManager& manager, eng::Ref<eng::TextLabel>& text) {
  eng::SceneObject& canvas = ui.Canvas(name, kNoticeSortingOrder);
  eng::SceneObject& panel = ui.Box(canvas, "Notice", {0, 0}, {860, 600});
  panel.AddComponent<eng::Image>().SetColor(kPanelColor);
  // The reference is the manager's own field, so this assignment connects the label to the manager
  // and leaves the return value free for the canvas.
  text = &ui.Label(panel, "Text", "", {0, 90}, {780, 300}, 44);
  eng::Button& ok = texts.Bind(ui.Button(panel, "OkButton", {0, -190}, {440, 120}, "To the Cabinet"),
                               "CabinetPanel.NoticeOk");
  // Close is a member pointer known at compile time, because AddPersistent takes it as a template
  // argument. Each closing method therefore gets its own instance of BuildNotice.
  ok.OnClick.AddPersistent<Close>(&manager);
  // The whole canvas is switched off and returned, not just the inner box, so the canvas is what
  // has to be activated to open the notice.
  canvas.SetActive(false);
  return canvas;
}

}  // namespace

CabinetObjects BuildCabinet(eng::Scene& scene, MinisterManager& manager,
                            eng::SceneObject& administrativeCanvas,
                            CharacterSelectionCanvasHandler& selection, PopUpManager& popUps,
                            GameStateManager& states, const CardLibrary& cards) {
  UiBuilder ui(scene);
  const PanelTexts texts(cards);

  eng::SceneObject& panel = ui.Box(administrativeCanvas, "CabinetPanel", {0, 0}, {1020, 1780});
  panel.AddComponent<eng::Image>().SetColor(kPanelColor);
  texts.Bind(ui.Label(panel, "Title", "", {0, 800}, {700, 100}, 60), "CabinetPanel.Title");
  eng::Button& back =
      texts.Bind(ui.Button(panel, "CloseButton", {-400, 800}, {180, 100}, "Back"), "CabinetPanel.Close");
  back.OnClick.AddPersistent<&GameStateManager::OnMinisterClose>(&states);
  panel.AddComponent<MinisterCloseButtonHandle>()._ministerCloseButton = &back;

  // One dismissal question for the five posts: each rebinds its button when opened.
  eng::SceneObject& firePanel = ui.Box(panel, "FirePanel", {0, 0}, {820, 520});
  // Created ahead of the posts, which take pointers to it, and moved behind them in sibling order
  // further down.
  firePanel.AddComponent<eng::Image>().SetColor(kLockColor);
  eng::TextLabel& question = ui.Label(firePanel, "Question", "", {0, 100}, {760, 200}, 44);
  // No listener is attached here, because what Yes does depends on the post that opened the
  // question.
  eng::Button& yes =
      texts.Bind(ui.Button(firePanel, "YesButton", {-170, -150}, {260, 110}, "Yes"), "CabinetPanel.Yes");
  eng::Button& no =
      texts.Bind(ui.Button(firePanel, "NoButton", {170, -150}, {260, 110}, "No"), "CabinetPanel.No");
  const eng::Ref<eng::SceneObject> fireRef(firePanel);
  // Declining only hides the panel and touches no post, so one listener serves whichever post
  // asked.
  no.OnClick.AddPersistent(std::function<void()>([fireRef] {
    if (eng::SceneObject* p = fireRef.Get()) p->SetActive(false);
  }));

  // The row numbers follow the values of MinisterType. The manager's info list has another order,
  // with religion third and interior last, so a row number must not be used as an index into that
  // list.
  auto& economy = BuildPost<EconomyMinister>(ui, texts, panel, "EconomyMinister", "CabinetPanel.EconomyPost",
                                             0, selection, firePanel, yes, question);
  auto& military =
      BuildPost<MilitaryMinister>(ui, texts, panel, "MilitaryMinister", "CabinetPanel.MilitaryPost", 1,
                                  selection, firePanel, yes, question);
  auto& interior =
      BuildPost<InteriorMinister>(ui, texts, panel, "InteriorMinister", "CabinetPanel.InteriorPost", 2,
                                  selection, firePanel, yes, question);
  auto& diplomacy =
      BuildPost<DiplomacyMinister>(ui, texts, panel, "DiplomacyMinister", "CabinetPanel.DiplomacyPost", 3,
                                   selection, firePanel, yes, question);
  auto& religion =
      BuildPost<ReligionMinister>(ui, texts, panel, "ReligionMinister", "CabinetPanel.ReligionPost", 4,
                                  selection, firePanel, yes, question);
  // The question is drawn over the posts.
  firePanel.GetTransform().SetAsLastSibling();
  firePanel.SetActive(false);

  // Each of these fields has its post's own class, so mixing up two posts would not compile.
  manager._economyMinister = &economy;
  manager._militaryMinister = &military;
  manager._interiorMinister = &interior;
  manager._diplomacyMinister = &diplomacy;
  manager._religionMinister = &religion;
  // The text fields all have one type, so here nothing but the key string ties a text to its
  // field; a wrong key would still compile.
  manager._economyTextSO = texts.Text("MinisterManager._economyTextSO");
  manager._militaryTextSO = texts.Text("MinisterManager._militaryTextSO");
  manager._interiorTextSO = texts.Text("MinisterManager._interiorTextSO");
  manager._diplomacyTextSO = texts.Text("MinisterManager._diplomacyTextSO");
  manager._religionTextSO = texts.Text("MinisterManager._religionTextSO");
  manager._emptyTextSO = texts.Text("MinisterManager._emptyTextSO");
  manager._ministerUnlockDescription = texts.Text("MinisterManager._ministerUnlockDescription");
  manager._ministerIsTextSO = texts.Text("MinisterManager._ministerIsTextSO");
  manager._ministerDeadTextSO = texts.Text("MinisterManager._ministerDeadTextSO");

  // The closing method and the label field must belong to the same notice. Pairing one notice's
  // method with the other's label would compile, but its button would then close the wrong canvas.
  eng::SceneObject& unlock = BuildNotice<&MinisterManager::CloseMinisterUnlockCanvas>(
      ui, texts, "MinisterUnlockCanvas", manager, manager._ministerUnlockText);
  eng::SceneObject& dead = BuildNotice<&MinisterManager::CloseMinisterDeadCanvas>(
      ui, texts, "MinisterDeadCanvas", manager, manager._ministerDeadText);
  manager._ministerUnlockCanvas = &unlock;
  manager._ministerDeadCanvas = &dead;
  // Registered as pop-ups, the notices hold back cards and other automatic flows while they are
  // open. The dismissal question is not added to this list.
  popUps.PopUpObjects.emplace_back(unlock);
  popUps.PopUpObjects.emplace_back(dead);

  // Filled by position. The last three are all scene objects, so swapping two of them would go
  // unnoticed by the compiler.
  return CabinetObjects{manager, economy, military, interior, diplomacy, religion, firePanel, unlock, dead};
}
