#include "render/HeadlessView.h"
#include "support/ScriptRun.h"

#include "engine/image/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"

using namespace engine;
using velvira_test::closeTo;
using velvira_test::worldPixel;

namespace {

constexpr Color4B kBoxRed{255, 0, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// Three entries 20 wide whose boxes stick out 10 above and below the cell.
class OverhangingCells : public TableViewDataSource {
  public:
    Size tableCellSizeForIndex(TableView*, long) override { return {20, 24}; }
    TableViewCell* tableCellAtIndex(TableView*, long) override {
        TableViewCell* cell = TableViewCell::create();
        LayerColor* box = LayerColor::create(kBoxRed, 18, 44);
        box->setPosition(1, -10);
        cell->addChild(box);
        return cell;
    }
    long numberOfCellsInTableView(TableView*) override { return 3; }
};

using ScrollClipTest = HeadlessViewTest;

// A horizontal list at (16, 20), 24 × 24, scrolled by 6: entry 0's box covers x 11..29 and entry 1's
// 31..49, both from y 10 to 54.
TEST_F(ScrollClipTest, AListIsCutCleanlyAtTheEdgesOfItsView) {
    OverhangingCells cells;
    Scene* scene = Scene::create();
    TableView* table = TableView::create(&cells, {24, 24});
    table->setDirection(ScrollView::Direction::Horizontal);
    table->setPosition(16, 20);
    scene->addChild(table);
    Director& director = Director::getInstance();
    director.runWithScene(scene);
    director.step();
    table->setContentOffset({-6, 0});
    director.step();

    Image frame;
    ASSERT_TRUE(view->readFramePixels(frame));
    struct Probe {
        int x, y;
        Color4B expected;
    };
    // The boxes overhang the view on every side; only the view's 24 × 24 square shows them.
    const Probe probes[] = {
        {16, 20, kBoxRed}, {28, 43, kBoxRed}, {31, 20, kBoxRed}, {39, 43, kBoxRed}, // inside, at the corners
        {15, 30, kBlack},  {40, 30, kBlack},  {20, 19, kBlack},  {20, 44, kBlack},  // just outside each edge
        {35, 50, kBlack},  {35, 12, kBlack},  {52, 30, kBlack}, // the overhang further out
    };
    for (const Probe& p : probes)
        EXPECT_PRED3(closeTo, worldPixel(frame, p.x, p.y), p.expected, 3)
            << "at (" << p.x << ", " << p.y << ")";
}

} // namespace
