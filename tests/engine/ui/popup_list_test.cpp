// The popup list as the developer panel uses it: a tap opens the rows under the list, a tap on a
// row chooses, a tap elsewhere closes unchanged.
#include "engine/ui/popup_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "support/headless.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;

Vec2 UiOf(const Object& o) { return o.WorldMatrix().Apply({0, 0}); }

class PopupLists : public ::testing::Test {
 protected:
  PopupLists() {
    Object& root = game_.world().CreateObject("UI Root");
    root.AddComponent<Root>();
    root.AddChild("Camera").AddComponent<Camera>();
    // Something where the third row opens, to show that the rows cover it.
    Object& under = root.AddChild("Under");
    under.transform().localPosition = {0, 15, 0};
    under.AddComponent<TouchArea>().size = {400, 40};
    list_ = Make(root, "List", {0, 100});
    other_ = Make(root, "Other", {300, 100});
    game_.Step();
  }
  PopupList* Make(Object& root, const char* name, Vec2 at) {
    Object& o = root.AddChild(name);
    o.transform().localPosition = {at.x, at.y, 0};
    o.AddComponent<TouchArea>().size = {160, 30};
    auto& list = o.AddComponent<PopupList>();
    list.items = {"Off", "[FF0000]Red[-]", "Third"};
    o.AddChild("Label").AddComponent<Label>();
    list.AddOnChange([this, &list] { changes_.push_back(list.value()); });
    return &list;
  }
  void TapRow(PopupList& list, int index) {
    Object* row = list.itemObject(index);
    ASSERT_NE(row, nullptr) << "row " << index << " is not shown";
    game_.Tap(UiOf(*row));
  }
  Headless game_;
  PopupList* list_;
  PopupList* other_;
  std::vector<std::string> changes_;
};

TEST_F(PopupLists, ATapOnARowChoosesItClosesAndShowsItLiterally) {
  EXPECT_EQ(list_->selectedIndex(), -1);
  game_.Tap({0, 100});
  ASSERT_TRUE(list_->isOpen());
  // The rows hang below the list, one under the other, the first just under its lower edge.
  const Vec2 first = UiOf(*list_->itemObject(0)), second = UiOf(*list_->itemObject(1));
  EXPECT_FLOAT_EQ(first.y, 100 - 15 - list_->itemSize.y * 0.5f);
  EXPECT_FLOAT_EQ(first.y - second.y, list_->itemSize.y);
  TapRow(*list_, 1);
  EXPECT_FALSE(list_->isOpen());
  EXPECT_EQ(list_->selectedIndex(), 1);
  EXPECT_EQ(changes_, std::vector<std::string>{"[FF0000]Red[-]"});
  auto* label = list_->object().Find("Label")->GetComponent<Label>();
  EXPECT_EQ(label->text(), "[FF0000]Red[-]");
  EXPECT_FALSE(label->supportEncoding);
  // Choosing the same item again changes nothing; another one calls back once more.
  game_.Tap({0, 100});
  TapRow(*list_, 1);
  game_.Tap({0, 100});
  TapRow(*list_, 2);
  EXPECT_EQ(changes_, (std::vector<std::string>{"[FF0000]Red[-]", "Third"}));
}

TEST_F(PopupLists, ATapElsewhereOrOnTheListClosesItUnchanged) {
  struct Case {
    const char* what;
    Vec2 at;
  };
  for (const Case& c : {Case{"the list itself", {0, 100}}, Case{"the bare screen", {-400, -300}}}) {
    SCOPED_TRACE(c.what);
    game_.Tap({0, 100});
    ASSERT_TRUE(list_->isOpen());
    game_.Tap(c.at);
    EXPECT_FALSE(list_->isOpen());
    EXPECT_EQ(list_->itemObject(0), nullptr);
  }
  // Opening another list closes the first.
  game_.Tap({0, 100});
  game_.Tap({300, 100});
  EXPECT_FALSE(list_->isOpen());
  EXPECT_TRUE(other_->isOpen());
  EXPECT_EQ(PopupList::openList(), other_);
  // Hiding the open list closes it.
  other_->object().SetActive(false);
  EXPECT_EQ(PopupList::openList(), nullptr);
  EXPECT_TRUE(changes_.empty());
}

TEST_F(PopupLists, RowsCoverWhatLiesBelowThem) {
  // The third row stands over the "Under" area; a tap there chooses the row.
  game_.Tap({0, 100});
  const Vec2 row = UiOf(*list_->itemObject(2));
  ASSERT_FLOAT_EQ(row.y, 15);
  EXPECT_EQ(Camera::HitTest(game_.ScreenFromUi(row)), list_->itemObject(2));
  game_.Tap(row);
  EXPECT_EQ(list_->value(), "Third");
}

TEST_F(PopupLists, SetSelectedIndexKeepsToTheItems) {
  list_->SetSelectedIndex(2);
  list_->SetSelectedIndex(7);  // past the items: none
  list_->SetSelectedIndex(-1);
  EXPECT_EQ(list_->selectedIndex(), -1);
  EXPECT_EQ(list_->value(), "");
  EXPECT_EQ(changes_, (std::vector<std::string>{"Third", ""}));
}

}  // namespace
}  // namespace engine::ui
