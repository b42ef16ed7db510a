/*
 * Takes the kingdom's name through a rename: the button opens a platform keyboard, the accepted
 * entry is cut to 12 characters and saved, and the label shows it with " Kingdom" added. The save
 * holds the bare name, so the tests check the save and the label separately. The last test goes
 * through the rename field and its button instead of calling the handler.
 */
#include "presentation/labels/KingdomNameTextHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/platform/DeviceServices.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

using S = GameStates;

// The name is optional in the save; the fallback makes a missing one readable when a comparison
// fails.
std::string SavedName() {
  return GlobalVariables::GameData.Get()->Family->KingdomName.value_or("(none)");
}

// The members depend on their order: the rig is built in the world, and the handler is a reference
// into the rig.
struct Rename {
  eng::testing::TestWorld w;
  PresentationRig b = PresentationRig::Build(w);
  KingdomNameTextHandler& handler = b.view.labels.kingdomName;

  Rename() {
    b.To(S::TREE_VIEW);
    w.Frames(1);
  }
  std::string Shown() const { return handler._kingdomNameText->Text(); }
  // The player opened the keyboard and it now holds the text (a platform
  // keyboard may hold more than the limit it was given).
  void Typed(const std::string& text) {
    handler.OnNameChangeButtonOpened();
    handler._keyboard.Mutable().text = text;
  }
};

TEST(KingdomNameTextHandler, ShowsTheSavedNameAsAKingdom) {
  Rename r;
  EXPECT_EQ(r.Shown(), "Deradur Kingdom");
}

TEST(KingdomNameTextHandler, TheRenameButtonOpensTheKeyboardWithTheCurrentName) {
  Rename r;
  r.handler.OnNameChangeButtonOpened();
  const eng::KeyboardHandle keyboard = eng::DeviceServices::Current().Keyboard().Active();
  ASSERT_TRUE(keyboard);
  // The handler must hold the very keyboard that the device reports as active, since the entry is
  // read through this handle.
  EXPECT_EQ(keyboard, r.handler._keyboard);
  EXPECT_EQ(keyboard.Text(), "Deradur");
  EXPECT_EQ(keyboard.Placeholder(), "New Kingdom Name");
  EXPECT_EQ(keyboard.CharacterLimit(), 12);
  const eng::KeyboardOptions options = r.handler._keyboard.Mutable().options;
  EXPECT_EQ(options.type, eng::KeyboardType::Default);
  EXPECT_FALSE(options.autocorrection);
  EXPECT_FALSE(options.multiline);
  EXPECT_FALSE(options.secure);
}

TEST(KingdomNameTextHandler, AcceptKeepsTheFirst12CharactersOfTheEntry) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The limit counts characters, not bytes. "Stormhold-Vale" has 14 and loses its last two. The
  // kept "Ærøskøbing-Ø" has 12 characters but 16 bytes, so cutting after 12 bytes would end it too
  // early.
  const Case cases[] = {
      {"Northmarch", "Northmarch"},
      {"Stormhold-Vale", "Stormhold-Va"},
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKL"},  // 20 characters
      {"Exactly12Chr", "Exactly12Chr"},
      // Whole characters, never half of one: two-, three- and four-byte characters.
      {"Ærøskøbing-Ødegård", "Ærøskøbing-Ø"},
      {"東の王国と西の王国と南の王国", "東の王国と西の王国と南の"},
      {"🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰", "🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰🏰"},
  };
  for (const Case& c : cases) {
    // A fresh world for each case, so every entry replaces the original name and not the one saved
    // before it.
    Rename r;
    r.Typed(c.typed);
    r.handler.OnAccept();
    EXPECT_EQ(SavedName(), c.kept) << c.typed;
    EXPECT_EQ(r.Shown(), std::string(c.kept) + " Kingdom");
    EXPECT_FALSE(r.handler._keyboard) << "the keyboard is dropped";
    EXPECT_EQ(r.handler.displayText->Text(), "") << "the field is emptied";
  }
}

TEST(KingdomNameTextHandler, WithoutAnEntryTheNameStays) {
  Rename r;
  r.handler.OnAccept();  // no keyboard opened
  EXPECT_EQ(SavedName(), "Deradur");
  r.Typed("");
  r.handler.OnAccept();
  EXPECT_EQ(SavedName(), "Deradur") << "an empty entry";
  EXPECT_TRUE(r.handler._keyboard) << "the keyboard stays for another try";
  r.Typed("Northmarch");
  // The keyboard holds a usable text when it is dismissed, so the name stays because of the
  // dismissal and not for want of an entry.
  eng::DeviceServices::Current().Keyboard().Cancel();
  r.handler.OnAccept();
  EXPECT_EQ(SavedName(), "Deradur") << "a dismissed keyboard holds no entry";
  EXPECT_EQ(r.Shown(), "Deradur Kingdom");
}

TEST(KingdomNameTextHandler, TheRenameFieldShowsWhatIsTypedUntilTheNameIsTaken) {
  Rename r;
  KingdomRenameField& field = r.b.view.labels.renameField;
  eng::testing::UiActions ui(r.w.Driver());
  ui.Type(field, "Highfen");
  EXPECT_EQ(field.Text(), "Highfen");
  EXPECT_EQ(r.Shown(), "Deradur Kingdom") << "not taken before the rename button";
  ui.Press(r.b.view.labels.renameButton);
  EXPECT_EQ(SavedName(), "Highfen");
  EXPECT_EQ(r.Shown(), "Highfen Kingdom");
  r.w.Frames(1);
  // The emptied field is checked one frame after the press, whereas the save and the label are
  // checked at once.
  EXPECT_EQ(field.Text(), "");
}

}  // namespace
