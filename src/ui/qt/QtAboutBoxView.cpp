/*
 * Makes the About box's window and forwards its three reports to `events`, captured by reference,
 * which must outlive them.
 */
#include "ui/qt/QtAboutBoxView.h"

namespace ui::qt {

QtAboutBoxView::QtAboutBoxView(AboutBoxEvents& events)
    : QtDialogView(new AboutBoxWindow({[&events] { events.OnActivate(); },
                                       [&events] { events.OnOk(); },
                                       [&events] { events.OnClosed(); }})) {}

}  // namespace ui::qt
