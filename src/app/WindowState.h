#pragma once

#include "DesktopSection.h"

#include <QObject>

namespace oxbeam {

// The two pieces of window state the menu commands change: the selected section and
// whether the new-game sheet is shown. Owned by the application entry, shared with the
// root view; each notifies only on a change. Never saved.
class WindowState : public QObject {
    Q_OBJECT
public:
    explicit WindowState(QObject* parent = nullptr) : QObject(parent) {}

    DesktopSection selectedSection() const { return selectedSection_; }
    bool showNewGameSetup() const { return showNewGameSetup_; }

    void setSelectedSection(DesktopSection section)
    {
        if (section == selectedSection_) return;
        selectedSection_ = section;
        emit selectedSectionChanged(section);
    }

    void setShowNewGameSetup(bool show)
    {
        if (show == showNewGameSetup_) return;
        showNewGameSetup_ = show;
        emit showNewGameSetupChanged(show);
    }

signals:
    void selectedSectionChanged(oxbeam::DesktopSection section);
    void showNewGameSetupChanged(bool show);

private:
    DesktopSection selectedSection_ = DesktopSection::home;
    bool showNewGameSetup_ = false;
};

} // namespace oxbeam
