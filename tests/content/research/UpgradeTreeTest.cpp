/*
 * Tests the research tree, which stores upgrades as items with a grid position and the ids of
 * their children. Links are plain ids, so the tests concentrate on ids that do not exist: queries
 * and changes must accept them without adding items. Another test synchronises the tree with a
 * list of elements, and the final one checks the level mask of a common upgrade.
 */
#include "content/research/UpgradeTree.h"
#include "content/units/GunTowerUnit.h"

#include <gtest/gtest.h>

namespace gridhold {
namespace {

// The least an element needs to be put in a tree. The id is also returned as the sprite. Both are
// references into the object, so it must outlive their use.
class Element : public IUpgradeTreeElement {
public:
    explicit Element(std::string id) : _id(std::move(id)) {}
    const std::string& GetId() const override { return _id; }
    const std::string& GetSprite() const override { return _id; }
    int GetPrice() const override { return 0; }

private:
    std::string _id;
};

// Builds an item in one expression for the lists below. IsEnterPoint is not set here and keeps the
// default of the item.
UpgradeTreeItem Item(std::string id, engine::Vector2 position, std::vector<std::string> children = {})
{
    UpgradeTreeItem item(std::move(id));
    item.Position = position;
    item.ChildUpgrades = std::move(children);
    return item;
}

TEST(UpgradeTreeTest, QueriesAnswerNeutrallyForUnknownIds)
{
    UpgradeTree tree(3, 3, TreeType::Vertical, true, {Item("a", {1, 1}, {"b"}), Item("b", {0, 0})});
    // Moving an unknown id must not create an item; the queries below still find nothing under it.
    tree.SetItemPosition("missing", {2, 2});

    EXPECT_EQ(tree.GetUpgradeTreePosition("a"), (engine::Vector2 {1, 1}));
    EXPECT_EQ(tree.GetUpgradeTreePosition("missing"), (engine::Vector2 {}));
    EXPECT_FALSE(tree.IsEnterPoint("missing"));
    EXPECT_TRUE(tree.IsUpgradePlaced("a"));
    EXPECT_FALSE(tree.IsUpgradePlaced("b")) << "(0, 0) means not placed";
    EXPECT_FALSE(tree.IsUpgradePlaced("missing"));

    std::vector<std::string> none = tree.GetChildrenForUpgrade("missing");
    EXPECT_TRUE(none.empty());
    // Changing the result for an unknown id must not leak into later answers, as it would if the
    // tree handed out one shared empty list.
    none.push_back("x");
    EXPECT_EQ(tree.GetChildrenForUpgrade("a"), std::vector<std::string> {"b"}) << "the returned list is no part of the tree";
}

// A repeated connection is stored once, so a single removal is enough to clear it. A connection
// from an unknown parent is dropped.
TEST(UpgradeTreeTest, ConnectionsAreAddedOnceAndOnlyToExistingParents)
{
    UpgradeTree tree(2, 2, TreeType::Horizontal, false, {Item("a", {1, 1}), Item("b", {2, 1})});
    tree.AddConnection("a", "b");
    tree.AddConnection("a", "b");
    tree.AddConnection("missing", "b");
    EXPECT_EQ(tree.GetChildrenForUpgrade("a"), std::vector<std::string> {"b"});
    tree.RemoveConnection("a", "b");
    EXPECT_TRUE(tree.GetChildrenForUpgrade("a").empty());
}

// The new list takes its order from the elements: kept, other, added. Known items keep their
// position and children, while new ones start at (0, 0), which means not placed. The item named
// removed goes, and so does its id in the children of kept, leaving just other. Four elements go
// in and three items come out, because the unnamed one gets no item.
TEST(UpgradeTreeTest, UpdateTreeListFollowsTheElementsAndKeepsPositions)
{
    UpgradeTree tree(3, 3, TreeType::Vertical, true,
                     {Item("", {1, 1}), Item("kept", {2, 3}, {"removed", "other"}), Item("removed", {1, 2}, {"kept"}),
                      Item("other", {3, 3})});
    const Element kept("kept");
    const Element other("other");
    const Element added("added");
    const Element unnamed("");
    const std::vector<const IUpgradeTreeElement*> elements {&kept, &other, &added, &unnamed};

    tree.UpdateTreeList(elements);

    ASSERT_EQ(tree.Items().size(), 3u);
    EXPECT_EQ(tree.Items()[0].UpgradeId, "kept");
    EXPECT_EQ(tree.Items()[0].Position, (engine::Vector2 {2, 3}));
    EXPECT_EQ(tree.Items()[0].ChildUpgrades, std::vector<std::string> {"other"});
    EXPECT_EQ(tree.Items()[1].UpgradeId, "other");
    EXPECT_EQ(tree.Items()[2].UpgradeId, "added");
    EXPECT_EQ(tree.Items()[2].Position, (engine::Vector2 {}));
    EXPECT_FALSE(tree.Items()[2].IsEnterPoint);
}

// The mask has one entry for each of four levels, and an upgrade built from an id alone applies to
// them all.
TEST(UpgradeTest, LevelMaskIsAllTrueForCommonUpgrades)
{
    const Upgrade common("ANY");
    EXPECT_EQ(common.GetLevelUpgradeMask(), (std::array<bool, 4> {true, true, true, true}));
}

} // namespace
} // namespace gridhold
