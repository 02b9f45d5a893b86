/*
 * Connects the window's reports, in the order activate, okClick, close, to an events object that
 * must outlive them.
 */
#include "ui/qt/QtAboutBoxView.h"

namespace ui::qt {

QtAboutBoxView::QtAboutBoxView(AboutBoxEvents& events)
    : QtDialogView(new AboutBoxWindow({[&events] { events.OnActivate(); },
                                       [&events] { events.OnCmdOkClick(); },
                                       [&events] { events.OnClosed(); }})) {}

}  // namespace ui::qt
