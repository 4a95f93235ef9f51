#pragma once

#include "Models/DartMultiplier.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QPushButton;

namespace oxbeam {

class AppContext;

// The twenty numbers and "Bull 25" in seven columns. A button reports its sector; the
// multiplier is the screen's. The accessible names say which dart a button gives
// ("Treble 20", "Bull 50") for the multiplier set.
class NumberGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int columns = 7;

    explicit NumberGrid(AppContext& context, QWidget* parent = nullptr);

    void setOnSector(std::function<void(std::int64_t sector)> onSector) { onSector_ = std::move(onSector); }
    void setMultiplier(DartMultiplier multiplier);

    // 1 to 20, or 25 for the bull.
    QPushButton* button(std::int64_t sector) const;

    void restyle();

private:
    void rename();

    AppContext& context_;
    std::array<QPushButton*, 21> buttons_{};
    DartMultiplier multiplier_ = DartMultiplier::single;
    std::function<void(std::int64_t)> onSector_;
};

} // namespace oxbeam
