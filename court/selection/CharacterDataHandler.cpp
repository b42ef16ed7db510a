/*
 * Fills one row of the selection list from a Character and reports its click to the panel. The
 * panel creates the row, sets itself as the row's panel, calls SetCharacterData and then adds its
 * own listeners through AddToButton. On a click SelectThisCharacter runs first, so those listeners
 * already find the chosen member in the panel.
 */
#include "court/selection/CharacterDataHandler.h"

#include <string>

#include "core/neighbours/IIncomeGenerator.h"
#include "core/util/Utility.h"
#include "court/actions/MemberEconomy.h"
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "engine/log/Log.h"

namespace {

constexpr int kShownIncomeMin = 5;
// Exclusive upper end of the draw: the highest number shown is 19.
constexpr int kShownIncomeEnd = 20;

void Write(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void CharacterDataHandler::OnCreate() {
  // A panel that was set beforehand is kept; the registered one is only the fallback.
  if (!_characterSelectionCanvasHandler)
    _characterSelectionCanvasHandler = CharacterSelectionCanvasHandler::RegisteredInstance();
  eng::Button* button = CharacterButton.Get();
  // bound_ keeps a second OnCreate from binding the button twice, which would select the member
  // twice per click.
  if (!button || bound_) return;
  bound_ = true;
  // Persistent, so that it runs before the listeners the list adds.
  button->OnClick.AddPersistent<&CharacterDataHandler::SelectThisCharacter>(this);
}

void CharacterDataHandler::SetCharacterData(Character* character) {
  if (!character) {
    eng::Log::Warning("SetCharacterData was called with a null character.");
    Owner().SetActive(false);
    return;
  }
  _character = character;
  if (eng::Image* icon = IconImage.Get()) icon->SetSprite(character->GetIcon());
  if (eng::Image* bg = IconBGImage.Get()) bg->SetColor(character->GetBGColor());
  Write(NameText, character->Name);
  Write(AgeText, std::to_string(character->Age));
  Write(IQText, std::to_string(character->IQPower));
  Write(InfluenceText, std::to_string(character->InfluencePower));
  Write(MilitaryText, std::to_string(character->MilitaryPower));
  SetIncomeDisplay();
}

void CharacterDataHandler::AddToButton(std::function<void()> call) {
  if (eng::Button* button = CharacterButton.Get()) button->OnClick.AddListener(std::move(call));
}

void CharacterDataHandler::SetBG(const eng::AssetRef<eng::Sprite>& selectedSprite) {
  eng::Button* button = CharacterButton.Get();
  // Changes the image on the button's own object, not IconBGImage, which carries the member's
  // colour.
  if (auto* image = button ? button->GetComponent<eng::Image>() : nullptr) image->SetSprite(selectedSprite);
}

void CharacterDataHandler::SelectThisCharacter() {
  if (CharacterSelectionCanvasHandler* panel = _characterSelectionCanvasHandler.Get())
    panel->SetSelectedCharacter(_character.Get());
}

void CharacterDataHandler::SetIncomeDisplay() {
  eng::TextLabel* text = IncomeText.Get();
  const Character* member = _character.Get();
  if (!text || !member) return;
  // A fake character counts as having a source only through an IIncomeGenerator component;
  // MemberEconomy::HasIncome is not asked about it.
  const bool hasSource = member->GetComponent<IIncomeGenerator>() ||
                         (!member->_isFakeCharacter && MemberEconomy::HasIncome(*member));
  const int income =
      hasSource ? MemberEconomy::Income(*member) : Utility::GetRandomInt(kShownIncomeMin, kShownIncomeEnd);
  // The income is worked out once and used for both labels. A second random draw for the shadow
  // could print a different number behind the text.
  SetGenerateText(income, *text, kPositiveIncomeColor, kNegativeIncomeColor);
  if (eng::TextLabel* shadow = IncomeShadowText.Get()) SetGenerateText(income, *shadow, "black", "black");
}

void CharacterDataHandler::SetGenerateText(int incomeValue, eng::TextLabel& text, const char* colorCodePos,
                                           const char* colorCodeNeg) {
  // Zero takes the positive colour, since the test is >= 0. The shadow passes black for both signs
  // and so keeps one colour.
  text.SetText(std::string("<color=") + (incomeValue >= 0 ? colorCodePos : colorCodeNeg) + ">$" +
               Utility::FormatCash(incomeValue) + "/s</color>");
}
