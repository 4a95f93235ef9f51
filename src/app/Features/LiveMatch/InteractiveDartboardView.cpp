/*
 * Turns pointer positions over a drawn board into darts. Moves and presses go through preview(),
 * which keeps the pointer position and the target under it as a pair; marker, label and accessible
 * name are made from that pair. A left press inside the board's square starts a drag, moves carry
 * the preview along, and the release takes its target afresh, resets the state and only then hands
 * over the dart. Painting copies a cached picture of the board and lays the marker and label over
 * it.
 */
#include "Features/LiveMatch/InteractiveDartboardView.h"

#include "AppContext.h"
#include "DesignSystem/ColorWithAlpha.h"
#include "DesignSystem/TextStyle.h"
#include "Features/LiveMatch/DartboardTexts.h"
#include "Models/UuidGenerator.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oxbeam {

namespace G = DartboardGeometry;

namespace {

const QColor boardColor(0x0C, 0x11, 0x16);
const QColor darkSingle(0x16, 0x1B, 0x22);
const QColor lightSingle(0xF2, 0xE9, 0xD8);
const QColor redRing(0xD9, 0x38, 0x35);
const QColor greenRing(0x23, 0x9B, 0x56);
const QColor highlightGreen(0x35, 0xC6, 0x81);
const QColor tripleGold(0xF5, 0xC5, 0x6D);
const QColor systemGrey(0x8E, 0x8E, 0x93);

QRectF circleRect(QPointF centre, double radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

// The ring piece between two radii from angle a0 clockwise to a1 (screen degrees). Qt's
// arc angles run anticlockwise, hence the negated angles.
QPainterPath annularSegment(QPointF centre, double outer, double inner, double a0, double a1)
{
    const QRectF outerRect = circleRect(centre, outer);
    const QRectF innerRect = circleRect(centre, inner);
    QPainterPath path;
    path.arcMoveTo(outerRect, -a0);
    // With a0 = 0 and a1 = 18 the outer arc starts at 0 and sweeps -18. The inner one starts at
    // -18 and sweeps +18 back, arcTo joining the two with a straight edge; closing the path draws
    // the other edge.
    path.arcTo(outerRect, -a0, -(a1 - a0));
    path.arcTo(innerRect, -a1, a1 - a0);
    path.closeSubpath();
    return path;
}

void drawBoard(QPainter& painter, QPointF centre, double radius, std::optional<int> highlighted)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(boardColor);
    painter.drawEllipse(circleRect(centre, radius));

    QFont numberFont = QApplication::font();
    numberFont.setBold(true);
    // A radius of 200 gives 17 pixels; below a radius of about 118 the numbers stay at 10 pixels.
    numberFont.setPixelSize(std::max(1, static_cast<int>(std::max(0.085 * radius, 10.0))));
    painter.setFont(numberFont);

    struct Band {
        double outer;
        double inner;
        bool ring;
    };
    // As fractions of the radius, from the outside in. Each band's inner edge is the next one's
    // outer edge, so no gap opens between the double ring and the bull.
    const Band bands[] = {{G::doubleEdge, G::outerSingleEdge, true},
                          {G::outerSingleEdge, G::tripleEdge, false},
                          {G::tripleEdge, G::innerSingleEdge, true},
                          {G::innerSingleEdge, G::outerBullEdge, false}};

    for (int i = 0; i < 20; ++i) {
        const std::int64_t number = G::sectorOrder[static_cast<std::size_t>(i)];
        const double a0 = G::wedgeStartAngle(i);
        const double a1 = a0 + G::wedgeDegrees;
        const bool isHighlighted = highlighted && *highlighted == number;
        // Colours alternate by position on the board, not by the number. As 20 is even, the last
        // wedge also differs from the first, its neighbour.
        const bool even = i % 2 == 0;
        const QColor single = even ? darkSingle : lightSingle;
        const QColor ring = even ? redRing : greenRing;
        const QPen outline = isHighlighted ? QPen(highlightGreen, 1.8) : QPen(withAlpha(Qt::white, 0.28), 0.7);
        for (const Band& band : bands) {
            const QPainterPath segment = annularSegment(centre, band.outer * radius, band.inner * radius, a0, a1);
            const QColor fill = band.ring ? ring : single;
            painter.fillPath(segment, isHighlighted ? withAlpha(fill, 0.95) : fill);
            painter.strokePath(segment, outline);
        }
        // The wedge's middle in radians. Screen y grows downwards, so cos and sin with a growing
        // angle run clockwise, as the wedges do.
        const double middle = (a0 + G::wedgeDegrees / 2.0) * std::numbers::pi / 180.0;
        const QPointF at = centre + G::numberCircle * radius * QPointF(std::cos(middle), std::sin(middle));
        painter.setPen(isHighlighted ? highlightGreen : QColor(Qt::white));
        // Only a square centred on the point for AlignCenter to work in; the constant part keeps
        // it roomy for the smallest font on a small board.
        const double box = radius * 0.3 + 20.0;
        painter.drawText(QRectF(at.x() - box / 2, at.y() - box / 2, box, box), Qt::AlignCenter,
                         QString::number(number));
    }

    // The highlighted outline once more on top, so that the neighbours' wires drawn after
    // it do not cover half of it.
    if (const auto index = highlighted ? G::wedgeIndex(*highlighted) : std::nullopt) {
        const double a0 = G::wedgeStartAngle(*index);
        for (const Band& band : bands) {
            painter.strokePath(annularSegment(centre, band.outer * radius, band.inner * radius, a0, a0 + G::wedgeDegrees),
                               QPen(highlightGreen, 1.8));
        }
    }

    painter.setPen(QPen(withAlpha(Qt::white, 0.45), 1.0));
    painter.setBrush(greenRing);
    // The outer bull goes first because the red disc lies on top of it; the other order would hide
    // the bullseye.
    painter.drawEllipse(circleRect(centre, G::outerBullEdge * radius));
    painter.setBrush(redRing);
    painter.drawEllipse(circleRect(centre, G::bullsEyeEdge * radius));
}

QColor dotColor(DartMultiplier multiplier)
{
    switch (multiplier) {
    case DartMultiplier::single: return Qt::white;
    case DartMultiplier::double_: return highlightGreen;
    case DartMultiplier::triple: return tripleGold;
    case DartMultiplier::miss: return systemGrey;
    }
    // Reached only by a value that is none of the enumerators.
    return systemGrey;
}

} // namespace

InteractiveDartboardView::InteractiveDartboardView(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), ids_(&UuidGenerator::system())
{
    setObjectName(QStringLiteral("interactiveDartboard"));
    // Clicking the board leaves the keyboard focus where it is.
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves would arrive only while a button is held, and there would be no
    // preview on hovering.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&context_, &AppContext::settingsChanged, this, &InteractiveDartboardView::relabel);
    connect(&context_, &AppContext::themeChanged, this, qOverload<>(&QWidget::update));
    relabel();
}

void InteractiveDartboardView::setHighlightedSector(std::optional<int> sector)
{
    if (highlightedSector_ == sector) return;
    highlightedSector_ = sector;
    update();
}

void InteractiveDartboardView::setOnSelectHit(std::function<void(const DartHit&)> handler)
{
    onSelectHit_ = std::move(handler);
}

void InteractiveDartboardView::setIdGenerator(UuidGenerator& ids)
{
    // Only the address is kept, so the generator must live as long as this board uses it.
    ids_ = &ids;
}

QRectF InteractiveDartboardView::boardSquare() const
{
    return G::boardSquare(QSizeF(size()));
}

std::optional<QPointF> InteractiveDartboardView::hoverLabelCentre() const
{
    if (!dragPoint_ || !hoveredTarget_) return std::nullopt;
    const QRectF square = boardSquare();
    // The geometry function works relative to the square, so its corner is taken off and added
    // again. With the square at (80, 0), a pointer at (300, 100) goes in as (220, 100).
    return G::hoverLabelCentre(*dragPoint_ - square.topLeft(), square.width()) + square.topLeft();
}

QSize InteractiveDartboardView::sizeHint() const
{
    return QSize(440, 440);
}

QSize InteractiveDartboardView::minimumSizeHint() const
{
    return QSize(160, 160);
}

// Gives a target for every point, also far outside the board, which lets a drag end anywhere.
// Where only the square counts, the callers ask hitAt first.
G::Target InteractiveDartboardView::targetAt(QPointF point) const
{
    const QSizeF area(size());
    return G::hitTest(point, G::boardCentre(area), G::boardRadius(area));
}

void InteractiveDartboardView::preview(QPointF point)
{
    const G::Target target = targetAt(point);
    // Compared before the old target is overwritten. An empty one differs from any target, so the
    // first preview always renames; moves within one target only repaint, since the marker follows
    // the pointer.
    const bool changed = hoveredTarget_ != target;
    dragPoint_ = point;
    hoveredTarget_ = target;
    if (changed) relabel();
    update();
}

void InteractiveDartboardView::clearPreview()
{
    // Moves beside the board end up here again and again; with nothing shown there is nothing to
    // repaint.
    if (!dragPoint_ && !hoveredTarget_) return;
    dragPoint_.reset();
    hoveredTarget_.reset();
    relabel();
    update();
}

void InteractiveDartboardView::relabel()
{
    setAccessibleName(DartboardTexts::accessibleName(hoveredTarget_, context_.language()));
}

void InteractiveDartboardView::mousePressEvent(QMouseEvent* event)
{
    // A quick second click arrives as a double click, which QWidget passes on to this method by
    // default, so it counts as a dart too.
    if (event->button() != Qt::LeftButton || isDragging_) return;
    // Only the board's square takes clicks.
    if (!G::hitAt(event->position(), QSizeF(size()))) return;
    isDragging_ = true;
    preview(event->position());
}

void InteractiveDartboardView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (isDragging_ && !(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere (a popup took the mouse): no release, no dart.
        isDragging_ = false;
    }
    if (isDragging_) {
        // Follows the pointer beyond the widget too: the press grabbed the mouse.
        preview(point);
        return;
    }
    if (G::hitAt(point, QSizeF(size()))) {
        preview(point);
    } else {
        clearPreview();
    }
}

void InteractiveDartboardView::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only after a press that began in the square.
    if (event->button() != Qt::LeftButton || !isDragging_) return;
    // Taken from the release position rather than from the last preview, which may be a move
    // behind. An id is drawn only here, so hovering and broken-off drags use none up.
    const DartHit hit = targetAt(event->position()).hit(ids_->next());
    isDragging_ = false;
    clearPreview();
    // Raised last, from a copy: the handler may delete this board.
    if (auto handler = onSelectHit_) handler(hit);
}

void InteractiveDartboardView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // During a drag the preview stays, because moves still arrive from outside the widget.
    if (!isDragging_) clearPreview();
}

void InteractiveDartboardView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The preview and a press in progress last only while the board is shown.
    isDragging_ = false;
    // With the drag flag already down, a release that comes after hiding yields no dart.
    clearPreview();
}

void InteractiveDartboardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF square = boardSquare();
    const double side = square.width();
    if (side <= 0) return;
    // The board changes only with its size and highlight; the pointer moves over a copy.
    const qreal ratio = devicePixelRatioF();
    // The cache is measured in device pixels: a side of 440 at a ratio of 1.5 needs 660.
    const QSize pixels = (QSizeF(side, side) * ratio).toSize();
    if (boardCache_.size() != pixels || cachedHighlight_ != highlightedSector_) {
        boardCache_ = QPixmap(pixels);
        // Lets the board be drawn in the same logical units as the widget; without it the picture
        // would come out enlarged on a scaled screen.
        boardCache_.setDevicePixelRatio(ratio);
        // A new pixmap's content is undefined, and the corners around the disc are never painted,
        // so they must start out transparent.
        boardCache_.fill(Qt::transparent);
        QPainter board(&boardCache_);
        board.setRenderHint(QPainter::Antialiasing);
        board.setRenderHint(QPainter::TextAntialiasing);
        drawBoard(board, QPointF(side / 2, side / 2), G::radiusFraction * side, highlightedSector_);
        cachedHighlight_ = highlightedSector_;
    }
    painter.drawPixmap(square.topLeft(), boardCache_);

    // hoverLabelCentre() is empty under just these conditions, so this check is what permits
    // dereferencing it below.
    if (!dragPoint_ || !hoveredTarget_) return;
    const QColor accent = context_.palette().accent;

    // The marker under the pointer.
    painter.setPen(QPen(Qt::white, 2.0));
    painter.setBrush(withAlpha(accent, 0.4));
    painter.drawEllipse(circleRect(*dragPoint_, 10.0));

    // The label above it: dot, text, in a capsule.
    QFont font = textStyleFont(TextStyle::subheadline, QFont::Bold);
    const QString text = DartboardTexts::previewText(*hoveredTarget_);
    const QFontMetricsF metrics(font);
    const double dot = 10.0;
    const double spacing = 6.0;
    const double textWidth = metrics.horizontalAdvance(text);
    const double contentHeight = std::max(dot, metrics.height());
    // Padding, dot, gap, text, padding: a text 60 wide gives 12 + 10 + 6 + 60 + 12 = 100. The dot
    // and text positions below repeat these numbers and must change with them.
    const double width = 12.0 + dot + spacing + textWidth + 12.0;
    const double height = contentHeight + 12.0;
    const QPointF centre = *hoverLabelCentre();
    const QRectF capsule(centre.x() - width / 2, centre.y() - height / 2, width, height);
    QPainterPath shape;
    // A corner radius of half the height makes the ends semicircles.
    shape.addRoundedRect(capsule, height / 2, height / 2);
    painter.fillPath(shape, withAlpha(QColor(0x10, 0x18, 0x20), 0.95));
    painter.strokePath(shape, QPen(accent, 1.5));

    painter.setPen(Qt::NoPen);
    painter.setBrush(dotColor(hoveredTarget_->multiplier));
    painter.drawEllipse(QRectF(capsule.left() + 12.0, centre.y() - dot / 2, dot, dot));
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text starts 28 from the capsule's left edge; the extra unit of width keeps rounding from
    // clipping the last letter.
    painter.drawText(QRectF(capsule.left() + 12.0 + dot + spacing, capsule.top(), textWidth + 1.0, height),
                     Qt::AlignVCenter | Qt::AlignLeft, text);
}

} // namespace oxbeam
