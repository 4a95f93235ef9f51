#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace oxbeam {

// The shared card look: 16 points of margin around the content on the palette's
// secondary background, rounded with radius 16, outlined 1 point in `border` or, when
// highlighted, 2 points in the highlight colour (the palette's accent when none is given).
// The palette comes from the widget's environment at paint time.
class DartsCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int margin = 16;
    static constexpr qreal cornerRadius = 16.0;

    explicit DartsCard(QWidget* content = nullptr, QWidget* parent = nullptr);

    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

    void setHighlighted(bool highlighted);
    bool highlighted() const { return highlighted_; }
    void setHighlightColor(std::optional<QColor> color);
    std::optional<QColor> highlightColor() const { return highlightColor_; }

    QColor fillColor() const;
    QColor outlineColor() const;
    qreal outlineWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* content_ = nullptr;
    bool highlighted_ = false;
    std::optional<QColor> highlightColor_;
};

// The one-call form: wraps `content` in a card.
DartsCard* dartsCard(QWidget* content, bool highlighted = false,
                     std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);

} // namespace oxbeam
