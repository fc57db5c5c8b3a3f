/*
 * These tests press on the view and read which sound it opened, from the log that the fake world
 * keeps of every call to the sound device. A ten-character grid specification divides the picture
 * into cells; the view turns a press into a cell number and that number, with the document's
 * prefix and question, into a file name. The specification and the current sound path are globals
 * shared with the view. The PictureGridTest cases check the grid functions directly, without a
 * view.
 */
#include <gtest/gtest.h>

#include "media/picture.h"
#include "media/picture_grid.h"
#include "view/drill_state.h"
#include "view/media_names.h"
#include "view_test_support.h"

namespace {

using Log = std::vector<std::string>;

// The file that the last press opened, or "" when it opened none.
std::string Opened(const Log& log) {
  // Searches from the newest entry back, so a test that asks about one press has to clear the log
  // before it; otherwise an earlier press would answer. The 5 in substr is the length of "open ".
  for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
    if (entry->starts_with("open ")) return entry->substr(5);
  }
  return "";
}

class SoundPlaybackTest : public testing::Test {
 protected:
  // The specification is a global and outlives a test, so a grid left by the previous one would
  // still be in force.
  void SetUp() override { g_strGridSpec.clear(); }

  // The order matters: doc is built from world, and view from both. Members are destroyed in
  // reverse, so the view can still close its device through world when it goes.
  FakeViewWorld world;
  CRendoDoc doc{world.box};
  std::unique_ptr<CRendoView> view = std::make_unique<CRendoView>(doc, world.services);
};

TEST_F(SoundPlaybackTest, PlayClosesTheEarlierDeviceAndStartsAfresh) {
  g_strSoundPath = "P_01.wav";
  view->OnCommand(IDC_PLAY);
  view->OnCommand(IDC_PLAY);
  // The first press has nothing to close; the second closes before it opens, even though the file
  // is the same.
  EXPECT_EQ(world.sound.log, (Log{"open P_01.wav", "play", "close", "open P_01.wav", "play"}));
  EXPECT_TRUE(view->m_bSoundOpen);
  view.reset();  // the view closes its device when it goes
  EXPECT_EQ(world.sound.log.back(), "close");
}

// Three failures, three outcomes. A failed open is silent, tries no play and leaves the device
// closed. A failed play is reported but leaves the device open. A failed close is reported, and
// the device still counts as closed.
TEST_F(SoundPlaybackTest, FailuresAsTheAudioLibraryReportsThem) {
  world.sound.openError = 1;
  view->PlaySoundFile("a.wav");
  EXPECT_FALSE(view->m_bSoundOpen);
  EXPECT_TRUE(world.box.shown.empty());
  EXPECT_EQ(world.sound.log, Log{"open a.wav"});

  world.sound.openError = 0;
  world.sound.playError = 3;
  view->PlaySoundFile("a.wav");
  EXPECT_TRUE(view->m_bSoundOpen);
  EXPECT_EQ(world.box.shown, Log{"error 3"});

  world.sound.closeError = 5;
  view->CloseSound();
  EXPECT_FALSE(view->m_bSoundOpen);
  EXPECT_EQ(world.box.shown, (Log{"error 3", "error 5"}));
}

TEST_F(SoundPlaybackTest, GridPressesPlayTheCellsSound) {
  doc.m_strMediaPrefix = "P";
  doc.m_nCurrent = 4;
  // Six cells in three columns, each 100 by 80 pixels, with the first cell's corner at (465, 175).
  g_strGridSpec = "0603100080";
  // The cell is row * 3 + column + 1, checked only against the count. So (765, 175), one column
  // too far right, gives 0 * 3 + 3 + 1 = 4. Left of the picture the division rounds toward zero: x
  // = 400 is -65 / 100 = 0, still cell 1, while x = 300 is column -1, which gives cell 0 and no
  // sound in the first row but cell 3 in the second.
  const struct {
    int x, y;
    const char* sound;
  } presses[] = {
      {465, 175, "P_04-01.wav"}, {564, 254, "P_04-01.wav"}, {565, 175, "P_04-02.wav"},
      {465, 255, "P_04-04.wav"}, {665, 255, "P_04-06.wav"}, {765, 175, "P_04-04.wav"},
      {465, 335, nullptr},       {400, 175, "P_04-01.wav"}, {300, 175, nullptr},
      {300, 255, "P_04-03.wav"},
  };
  for (const auto& press : presses) {
    world.sound.log.clear();
    view->OnLButtonDown(press.x, press.y);
    EXPECT_EQ(Opened(world.sound.log), press.sound ? press.sound : "") << press.x << "," << press.y;
  }
  // The number is padded to at least two digits, not cut to two, so question 100 keeps all three.
  doc.m_nCurrent = 100;
  world.sound.log.clear();
  view->OnLButtonDown(665, 175);
  EXPECT_EQ(Opened(world.sound.log), "P_100-03.wav");
}

TEST_F(SoundPlaybackTest, OnlyATenByteSpecificationWithACellSizePutsAGridInForce) {
  doc.m_nCurrent = 1;
  // In turn: nine characters, eleven characters, a width of 000, and a height field " xx" that
  // reads as 0.
  for (const char* grid : {"060310008", "06031000800", "0603000080", "0603100 xx"}) {
    g_strGridSpec = grid;
    view->OnLButtonDown(465, 175);
    EXPECT_TRUE(world.sound.log.empty()) << grid;
  }
  // After ClearForm the grid stays, and the name has an empty prefix and question 0.
  g_strGridSpec = "0603100080";
  view->ClearForm();
  view->OnLButtonDown(565, 175);
  EXPECT_EQ(Opened(world.sound.log), "_00-02.wav");
}

// A cell played from the keyboard is a press at its middle: the same handler plays the
// same sound as a click on it.
TEST_F(SoundPlaybackTest, ACellPlayedByKeysIsAPressAtItsMiddle) {
  doc.m_strMediaPrefix = "P";
  doc.m_nCurrent = 4;
  // The last grid has seven cells of 3 by 3 pixels in one column, where a middle that is off by
  // two pixels would land outside its cell.
  for (const char* gridSpec : {"0603100080", "0402060060", "0701003003"}) {
    g_strGridSpec = gridSpec;
    const PictureGrid grid = ReadPictureGrid(gridSpec);
    for (int cell = 1; cell <= grid.count; ++cell) {
      const std::optional<std::pair<int, int>> middle = GridCellMiddle(grid, cell);
      ASSERT_TRUE(middle.has_value()) << gridSpec << " " << cell;
      world.sound.log.clear();
      view->OnLButtonDown(middle->first, middle->second);
      EXPECT_EQ(Opened(world.sound.log), MediaName("P", "_%.2d-%.2d.wav", 4, cell))
          << gridSpec << " " << cell;
    }
    EXPECT_FALSE(GridCellMiddle(grid, grid.count + 1).has_value()) << gridSpec;
  }
}

// The arrow keys step over the cells row by row, and stay on the cell at an edge: a last
// row that is not full has no cell below the others.
TEST(PictureGridTest, KeysStepOverTheCellsAndStopAtTheEdges) {
  const PictureGrid five = ReadPictureGrid("0503060060");  // 1 2 3 / 4 5
  // A move that would leave the grid returns the cell it started from: down from 2 is 2 + 3 = 5,
  // but down from 3 would be 6, past the count of five.
  const struct {
    int from;
    GridMove move;
    int to;
  } steps[] = {
      {1, GridMove::kRight, 2}, {2, GridMove::kRight, 3}, {3, GridMove::kRight, 3},
      {4, GridMove::kRight, 5}, {5, GridMove::kRight, 5}, {4, GridMove::kLeft, 4},
      {2, GridMove::kLeft, 1},  {1, GridMove::kLeft, 1},  {1, GridMove::kDown, 4},
      {2, GridMove::kDown, 5},  {3, GridMove::kDown, 3},  {5, GridMove::kUp, 2},
      {1, GridMove::kUp, 1},    {3, GridMove::kFirst, 1}, {1, GridMove::kLast, 5},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(GridCellMoved(five, step.from, step.move), step.to)
        << step.from << " " << static_cast<int>(step.move);
  }
  const PictureGrid row = ReadPictureGrid("0404060060");  // the sample's four in a row
  EXPECT_EQ(GridCellMoved(row, 4, GridMove::kRight), 4);
  EXPECT_EQ(GridCellMoved(row, 2, GridMove::kDown), 2);
  // With zero columns there are no rows to step along, and the cell stays as it is.
  EXPECT_EQ(GridCellMoved(ReadPictureGrid("0400060060"), 1, GridMove::kRight), 1);
}

TEST(PictureGridTest, FieldsReadLikeAtoi) {
  // The fields are cut by position, 2, 2, 3 and 3 characters wide, and leading blanks are skipped:
  // " 6", " 3", "100", " 80".
  const PictureGrid grid = ReadPictureGrid(" 6 3100 80");
  EXPECT_EQ(grid.count, 6);
  EXPECT_EQ(grid.columns, 3);
  EXPECT_EQ(grid.width, 100);
  EXPECT_EQ(grid.height, 80);
  // Cut the same way this is "-1", "x2", "abc" and "-99": a field that starts with no number reads
  // as 0, and a sign is kept.
  EXPECT_EQ(ReadPictureGrid("-1x2abc-99").width, 0);
  EXPECT_EQ(ReadPictureGrid("-1x2abc-99").height, -99);
}

// Each cell's rectangle is where a press plays that cell: every pixel of it, and none
// just outside it on the left or above.
TEST(PictureGridTest, ACellsRectangleIsWherePressesPlayIt) {
  for (const char* gridSpec : {"0603100080", "0401050020", "0702010007", "0101001001"}) {
    SCOPED_TRACE(gridSpec);
    const PictureGrid grid = ReadPictureGrid(gridSpec);
    for (int cell = 1; cell <= grid.count; ++cell) {
      const std::optional<GridRect> rect = GridCellRect(grid, cell);
      ASSERT_TRUE(rect.has_value()) << cell;
      EXPECT_EQ(rect->width, grid.width);
      EXPECT_EQ(rect->height, grid.height);
      // GridCellRect counts from the picture's corner, GridCellAt takes the view's coordinates, so
      // the origin is added in between.
      const int left = kPictureOriginX + rect->x, top = kPictureOriginY + rect->y;
      for (int dy = 0; dy < rect->height; ++dy) {
        for (int dx = 0; dx < rect->width; ++dx) {
          ASSERT_EQ(GridCellAt(grid, left + dx, top + dy), cell) << dx << "," << dy;
        }
      }
      // Cells in the first column are left out, because a press a little left of the picture still
      // counts as column 0.
      if (rect->x > 0) {
        EXPECT_NE(GridCellAt(grid, left - 1, top), cell);
      }
      if (rect->y > 0) {
        EXPECT_NE(GridCellAt(grid, left, top - 1), cell);
      }
    }
  }
  const PictureGrid six = ReadPictureGrid("0603100080");
  // Cell 5 is the second cell of the second row, so it lies one width across and one height down.
  EXPECT_EQ(GridCellRect(six, 5)->x, 100);
  EXPECT_EQ(GridCellRect(six, 5)->y, 80);
  // No rectangle for cell 0, for a cell past the count, or for a grid whose columns, width or
  // height are zero or whose columns are negative.
  for (const auto& [gridSpec, cell] : {std::pair{"0603100080", 0},
                                       {"0603100080", 7},
                                       {"0600100080", 1},
                                       {"0603000080", 1},
                                       {"0603100000", 1},
                                       {"06-3100080", 1}}) {
    EXPECT_FALSE(GridCellRect(ReadPictureGrid(gridSpec), cell).has_value())
        << gridSpec << " " << cell;
  }
}

}  // namespace
