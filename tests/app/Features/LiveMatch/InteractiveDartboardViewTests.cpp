/*
 * Sends mouse events to a dartboard in a shown window and checks the darts its callback receives,
 * the preview and the painted pixels. A left press on the square starts a drag, moves update the
 * preview, and the release point decides the one dart. Hiding the board, or a move that reports no
 * button held, ends the press without a dart. Darts collect in hits for the length of a test, so a
 * test that looks at single clicks has to clear it. Most points come from DartboardGeometry, which
 * holds clicking and painting to the same layout.
 */
#include "BoardWidgetsFixture.h"

#include "Features/LiveMatch/DartboardGeometry.h"
#include "Features/LiveMatch/InteractiveDartboardView.h"

#include <QMouseEvent>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace oxbeam::testing {
namespace {

namespace G = DartboardGeometry;
using M = DartMultiplier;

std::string describe(const DartHit& hit)
{
    return std::to_string(hit.sector) + "x" + std::to_string(rawValue(hit.multiplier));
}

// A 500 × 500 board (radius 240 about 250, 250) in the top-left corner of an 800 × 600
// window, recording every dart it hands out.
class Dartboard : public BoardWidgetsFixture {
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        board = new InteractiveDartboardView(context(), &window);
        board->setGeometry(0, 0, 500, 500);
        board->setOnSelectHit([this](const DartHit& hit) { hits.push_back(hit); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    std::vector<std::string> recorded() const
    {
        std::vector<std::string> texts;
        for (const DartHit& hit : hits) texts.push_back(describe(hit));
        return texts;
    }

    // In the board's own coordinates and for its present size, so it has to be called after any
    // setGeometry(). The target must exist on the board: the optional is followed unchecked, and a
    // miss or a triple bull has no point.
    QPoint middleOf(std::int64_t sector, M multiplier) const
    {
        return G::targetPoint(QSizeF(board->size()), sector, multiplier)->toPoint();
    }

    // As members of the derived class, the window and the board, its child, are destroyed before
    // the context in the base class.
    QWidget window;
    InteractiveDartboardView* board = nullptr;
    std::vector<DartHit> hits;
};

// The loop follows expected unchecked, so a new case needs a value here too; a miss is "0x0", not
// an empty one.
struct ClickCase {
    const char* where;
    QPoint point;
    std::optional<std::string> expected;
};

TEST_F(Dartboard, EachClickRecordsTheDartUnderItsReleasePoint)
{
    // Straight up from the centre the ring edges lie at 15.6, 34.8, 115.2, 134.4, 184.8
    // and 206.4 pixels.
    const ClickCase cases[] = {
        {"centre", {250, 250}, "25x2"},
        {"inside the bull's eye", {250, 235}, "25x2"},
        {"just outside the bull's eye", {250, 234}, "25x1"},
        {"inside the outer bull", {250, 216}, "25x1"},
        {"just outside the outer bull", {250, 215}, "20x1"},
        {"inside the inner single", {250, 135}, "20x1"},
        {"just inside the triple", {250, 134}, "20x3"},
        {"inside the triple", {250, 116}, "20x3"},
        {"just outside the triple", {250, 115}, "20x1"},
        {"inside the outer single", {250, 66}, "20x1"},
        {"just inside the double", {250, 65}, "20x2"},
        {"inside the double", {250, 44}, "20x2"},
        {"just outside the double", {250, 43}, "0x0"},
        {"among the numbers", {250, 20}, "0x0"},
        {"corner of the square", {2, 2}, "0x0"},
        {"middle of triple 20", middleOf(20, M::triple), "20x3"},
        {"middle of treble 19", middleOf(19, M::triple), "19x3"},
        {"middle of double 16", middleOf(16, M::double_), "16x2"},
        {"middle of single 3", middleOf(3, M::single), "3x1"},
        {"middle of single 11", middleOf(11, M::single), "11x1"},
        {"middle of double 6", middleOf(6, M::double_), "6x2"},
        {"anticlockwise side of the 20/1 wire", {273, 84}, "20x1"},
        {"clockwise side of the 20/1 wire", {279, 85}, "1x1"},
        {"straight below the centre", {250, 400}, "3x1"},
        {"straight right of the centre", {400, 250}, "6x1"},
    };
    // The two clicks beside the 20/1 wire lie at about 7.9 and 10 degrees from the top, either
    // side of the wire at 9, and at roughly 0.7 of the radius, in the outer single.
    for (const ClickCase& c : cases) {
        // Starting from empty makes the size check below mean one dart for this click, neither
        // none nor two.
        hits.clear();
        QTest::mouseClick(board, Qt::LeftButton, {}, c.point);
        ASSERT_EQ(hits.size(), 1u) << c.where;
        EXPECT_EQ(describe(hits.front()), *c.expected) << c.where;
    }
}

TEST_F(Dartboard, APressDraggedOffTheBoardStillRecordsOneDartAtTheRelease)
{
    // Released beside the board, inside the window: a miss.
    QTest::mousePress(board, Qt::LeftButton, {}, middleOf(20, M::triple));
    QTest::mouseMove(board, QPoint(650, 300));
    // Leaving the board does not end the drag, otherwise the release below would have no press to
    // belong to.
    EXPECT_TRUE(board->isDragging());
    QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(650, 300));
    // Released outside the window altogether.
    QTest::mousePress(board, Qt::LeftButton, {}, middleOf(20, M::triple));
    QTest::mouseMove(board, QPoint(-40, 250));
    QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(-40, 250));
    // Pressed on single 20 and let go on treble 19: the release point counts.
    QTest::mousePress(board, Qt::LeftButton, {}, middleOf(20, M::single));
    QTest::mouseMove(board, middleOf(19, M::triple));
    QTest::mouseRelease(board, Qt::LeftButton, {}, middleOf(19, M::triple));
    // One dart for each press. A press on the board counts even when it is let go outside, unlike
    // a click that starts beside the square, which records nothing.
    EXPECT_EQ(recorded(), (std::vector<std::string>{"0x0", "0x0", "19x3"}));
    EXPECT_FALSE(board->isDragging());
    EXPECT_FALSE(board->dragPoint());
    EXPECT_FALSE(board->hoveredTarget());
}

TEST_F(Dartboard, OtherButtonsAndMovesRecordNothing)
{
    QTest::mouseClick(board, Qt::RightButton, {}, middleOf(20, M::triple));
    QTest::mouseClick(board, Qt::MiddleButton, {}, QPoint(250, 250));
    QTest::mouseDClick(board, Qt::RightButton, {}, QPoint(250, 250));
    // Bull, triple, corner and a point outside the board: hovering may preview these, but must not
    // start a drag.
    for (const QPoint& point : {QPoint(250, 250), middleOf(20, M::triple), QPoint(2, 2), QPoint(600, 100)}) {
        QTest::mouseMove(board, point);
    }
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(board->isDragging());

    // A right click while the left button is held neither records nor ends the press.
    QTest::mousePress(board, Qt::LeftButton, {}, QPoint(250, 250));
    // The left button is still down here. If the right release were taken for its end, hits would
    // already hold a bull before the left release.
    QTest::mousePress(board, Qt::RightButton, {}, QPoint(250, 250));
    QTest::mouseRelease(board, Qt::RightButton, {}, QPoint(250, 250));
    EXPECT_TRUE(hits.empty());
    QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(250, 250));
    EXPECT_EQ(recorded(), (std::vector<std::string>{"25x2"}));
}

TEST_F(Dartboard, ClicksBesideTheSquareDoNothing)
{
    board->setGeometry(0, 0, 700, 500);
    // The square is 100..600 across; a click at x 50 lies beside it.
    QTest::mouseMove(board, QPoint(50, 250));
    EXPECT_FALSE(board->hoveredTarget());
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(50, 250));
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(650, 250));
    EXPECT_TRUE(hits.empty());
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(350, 250));
    // Inside the square by two pixels but far outside the disc, so this is a recorded miss, while
    // the clicks at x 50 and 650 are not darts at all.
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(102, 2));
    EXPECT_EQ(recorded(), (std::vector<std::string>{"25x2", "0x0"}));
}

TEST_F(Dartboard, HoveringPreviewsTheDartAndNamesIt)
{
    EXPECT_EQ(board->accessibleName(), QStringLiteral("Dartboard"));
    QTest::mouseMove(board, middleOf(20, M::triple));
    ASSERT_TRUE(board->hoveredTarget());
    EXPECT_EQ(*board->hoveredTarget(), (G::Target{20, M::triple}));
    // The point is kept for plain hovering as well, despite its name; isDragging() is what tells a
    // press from a hover.
    EXPECT_EQ(board->dragPoint(), QPointF(middleOf(20, M::triple)));
    EXPECT_EQ(board->accessibleName(), QStringLiteral("Dartboard: T20 • 60"));

    // The pointer does not move between the two checks, so the name has to follow the language by
    // itself.
    setLanguage(AppLanguageCode::ru);
    EXPECT_EQ(board->accessibleName(), QStringLiteral("Мишень: T20 • 60"));
    setLanguage(AppLanguageCode::en);

    QTest::mouseMove(board, QPoint(250, 250));
    EXPECT_EQ(board->accessibleName(), QStringLiteral("Dartboard: Bull (50) • 50"));
    // 30 pixels above the centre is 0.125 of the radius, between the bull's edges at 0.065 and
    // 0.145.
    QTest::mouseMove(board, QPoint(250, 220));
    EXPECT_EQ(board->accessibleName(), QStringLiteral("Dartboard: 25 • 25"));
    QTest::mouseMove(board, QPoint(5, 5));
    EXPECT_EQ(board->accessibleName(), QStringLiteral("Dartboard: Miss • 0"));

    // Leaving the board ends the preview; after a release it stays hidden until a move.
    QEvent leave(QEvent::Leave);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the stack
    // and the checks can follow directly.
    QApplication::sendEvent(board, &leave);
    EXPECT_FALSE(board->dragPoint());
    EXPECT_FALSE(board->hoveredTarget());
    EXPECT_EQ(board->accessibleName(), QStringLiteral("Dartboard"));
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(250, 250));
    EXPECT_FALSE(board->hoveredTarget());
}

// A Leave that ended the preview during a press would leave the organiser without a label while
// dragging. Past the widget's edge the preview goes on as a miss, the dart a release there would
// record.
TEST_F(Dartboard, ThePressHoldsThePreviewAgainstLeaving)
{
    QTest::mousePress(board, Qt::LeftButton, {}, QPoint(250, 250));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(board, &leave);
    EXPECT_TRUE(board->hoveredTarget());
    QTest::mouseMove(board, QPoint(700, 250));
    EXPECT_EQ(board->hoveredTarget(), (G::Target{0, M::miss}));
    QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(700, 250));
}

TEST_F(Dartboard, APressThatLostItsReleaseRecordsNothing)
{
    // Hidden while pressed (the organiser switched to the number grid).
    QTest::mousePress(board, Qt::LeftButton, {}, QPoint(250, 250));
    board->hide();
    EXPECT_FALSE(board->isDragging());
    EXPECT_FALSE(board->hoveredTarget());
    board->show();
    // The press died with hide(), so this release has nothing to finish. Showing the board again
    // must not bring the press back.
    QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(250, 250));
    EXPECT_TRUE(hits.empty());

    // A move without the button held after a press whose release never came.
    QTest::mousePress(board, Qt::LeftButton, {}, QPoint(250, 250));
    // Built by hand because its buttons have to be empty while the board still takes itself for
    // pressed.
    QMouseEvent move(QEvent::MouseMove, QPointF(260, 250), board->mapToGlobal(QPointF(260, 250)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(board, &move);
    EXPECT_FALSE(board->isDragging());
    // The same move that ends the stale press counts as an ordinary hover, so a preview appears.
    EXPECT_TRUE(board->hoveredTarget());
    // A late release after the press was given up; it must not be turned into a dart.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(260, 250), board->mapToGlobal(QPointF(260, 250)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(board, &release);
    EXPECT_TRUE(hits.empty());
    // Both leave the board ready for the next click.
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(250, 250));
    EXPECT_EQ(recorded(), (std::vector<std::string>{"25x2"}));
}

TEST_F(Dartboard, TheHoverLabelStaysWithinTheBoardsEdges)
{
    board->setGeometry(0, 0, 200, 200);
    QTest::mouseMove(board, QPoint(10, 30));
    EXPECT_EQ(board->hoverLabelCentre(), QPointF(70, 24));
    QTest::mouseMove(board, QPoint(195, 150));
    EXPECT_EQ(board->hoverLabelCentre(), QPointF(130, 98));
    // A wider widget: the square starts at x 50, and the label keeps to it.
    board->setGeometry(0, 0, 300, 200);
    // The pointer is 10 into the square that starts at 50. The label's centre is held at 70 there,
    // which is 120 in the widget.
    QTest::mouseMove(board, QPoint(60, 30));
    EXPECT_EQ(board->hoverLabelCentre(), QPointF(120, 24));
}

TEST_F(Dartboard, HasNoFocusAndTakesTheDartsIdsFromItsGenerator)
{
    // With no focus policy, clicking the board does not take the keyboard focus away from another
    // widget.
    EXPECT_EQ(board->focusPolicy(), Qt::NoFocus);
    SequentialUuidGenerator ids(41);
    board->setIdGenerator(ids);
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(250, 250));
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(250, 250));
    ASSERT_EQ(hits.size(), 2u);
    // The generator counts in the last byte: one id is drawn for each dart, in the order of the
    // clicks.
    EXPECT_EQ(hits[0].id.bytes[15], 41);
    EXPECT_EQ(hits[1].id.bytes[15], 42);
}

// The handler runs inside the board's own release handling. The view therefore has to be finished
// with its members before it calls the handler, and must not touch them afterwards.
TEST_F(Dartboard, AHandlerMayDeleteTheBoard)
{
    // The member board dangles after the delete, so the check goes through a QPointer, which
    // clears itself. A deleted child also leaves its parent, so the window does not delete it a
    // second time.
    QPointer<InteractiveDartboardView> watched(board);
    board->setOnSelectHit([this](const DartHit& hit) {
        hits.push_back(hit);
        delete board;
    });
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(250, 250));
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(recorded(), (std::vector<std::string>{"25x2"}));
}

// The sum of the differences in red, green and blue, from 0 for equal colours to 765 for black
// against white; alpha is left out.
int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Pixels of roughly `colour` in the square of `half` about `at`.
int pixelsNear(const QImage& image, QPoint at, int half, QColor colour)
{
    // The square is 2 × half + 1 pixels wide, 29 for a half of 14, and has to lie within the
    // image. The limit of 24 on the summed difference lets slightly blended pixels of a digit
    // count too.
    int count = 0;
    for (int y = at.y() - half; y <= at.y() + half; ++y)
        for (int x = at.x() - half; x <= at.x() + half; ++x)
            if (distance(image.pixelColor(x, y), colour) < 24) ++count;
    return count;
}

TEST_F(Dartboard, DrawsTheWedgesWhereTheHitTestFindsThem)
{
    const QImage image = board->grab().toImage();
    // Colours alternate with the wedge index: 20 (0) and 3 (10) have red rings, 1 and 6 (5) are
    // light, and 1 has green rings. Samples come from the middle of a field, away from the blended
    // edges, so they can be compared exactly.
    const auto colourAt = [&](QPoint p) { return image.pixelColor(p).name(); };
    EXPECT_EQ(colourAt(QPoint(250, 250)), "#d93835");
    EXPECT_EQ(colourAt(middleOf(25, M::single)), "#239b56");
    EXPECT_EQ(colourAt(middleOf(20, M::triple)), "#d93835");
    EXPECT_EQ(colourAt(middleOf(1, M::triple)), "#239b56");
    EXPECT_EQ(colourAt(middleOf(20, M::single)), "#161b22");
    EXPECT_EQ(colourAt(middleOf(1, M::single)), "#f2e9d8");
    EXPECT_EQ(colourAt(middleOf(3, M::double_)), "#d93835");
    EXPECT_EQ(colourAt(middleOf(6, M::single)), "#f2e9d8");
    EXPECT_EQ(colourAt(QPoint(250, 20)), "#0c1116");
}

TEST_F(Dartboard, HighlightsOnlyAWedgeNumber)
{
    const QColor green(0x35, 0xC6, 0x81);
    // The numbers stand at 0.93 of the radius: 223 pixels above the centre, at y 27.
    const QPoint numberOf20(250, 250 - static_cast<int>(0.93 * 240));
    // Wedge 19 starts at -99 + 19 × 18 = 243 degrees, and 9 more is its middle, 18 degrees
    // anticlockwise of the top at 270.
    const QPoint numberOf5 = G::pointAt(QSizeF(500, 500), 0.93, G::wedgeStartAngle(19) + 9).toPoint();
    // The highlight stays set until the next call, so the order of these pictures does not matter:
    // each call sets its own.
    const auto picture = [&](std::optional<int> sector) {
        board->setHighlightedSector(sector);
        return board->grab().toImage();
    };

    const QImage plain = picture(std::nullopt);
    EXPECT_EQ(pixelsNear(plain, numberOf20, 14, green), 0);
    // The bull, 0 and 21 have no wedge. The whole images are compared, so a single changed pixel
    // would show.
    for (const std::optional<int> none : {std::optional<int>(25), std::optional<int>(0), std::optional<int>(21)}) {
        EXPECT_EQ(picture(none), plain) << *none;
    }

    const QImage twenty = picture(20);
    EXPECT_GT(pixelsNear(twenty, numberOf20, 14, green), 10);
    EXPECT_EQ(pixelsNear(twenty, numberOf5, 14, green), 0);

    // Wedge 1 (clockwise of 20), not its mirror image 5, is drawn lighter over the disc.
    const QImage one = picture(1);
    EXPECT_NE(one.pixelColor(middleOf(1, M::single)), plain.pixelColor(middleOf(1, M::single)));
    EXPECT_EQ(one.pixelColor(middleOf(5, M::single)), plain.pixelColor(middleOf(5, M::single)));
    EXPECT_EQ(one.pixelColor(middleOf(20, M::single)), plain.pixelColor(middleOf(20, M::single)));
    EXPECT_EQ(one.pixelColor(QPoint(250, 250)), plain.pixelColor(QPoint(250, 250)));
}

TEST_F(Dartboard, SavesPicturesInBothThemes)
{
    // Set before the pointer moves, since the points below are worked out for a side of 440.
    board->setGeometry(0, 0, 440, 440);
    board->setHighlightedSector(20);
    for (const auto& [preference, name] :
         {std::pair{AppThemePreference::dark, "dark"}, std::pair{AppThemePreference::light, "light"}}) {
        setTheme(preference, &window);
        QTest::mouseMove(board, G::targetPoint(QSizeF(440, 440), 20, M::triple)->toPoint());
        savePicture(board->grab().toImage(), QStringLiteral("livematch-dartboard-%1").arg(QLatin1String(name)));
        // So close to the corner the label cannot float above the pointer and is held at (70, 24);
        // this picture shows that case.
        QTest::mouseMove(board, QPoint(10, 30));
        savePicture(board->grab().toImage(), QStringLiteral("livematch-dartboard-edge-%1").arg(QLatin1String(name)));
    }
}

} // namespace
} // namespace oxbeam::testing
