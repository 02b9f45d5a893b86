/*
 * Asks the user for one file name with a modal Qt dialog over the active window. ShowOpen and
 * ShowSave differ in the accept mode they pass to Show, which returns the chosen path, or an empty
 * string on cancel.
 */
#include "ui/qt/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace ui::qt {

namespace {

// Qt expects one string with its filters separated by ";;", so two entries "A" and "B" become
// "A;;B"; an empty list gives an empty string.
QString JoinFilters(const std::vector<std::string>& filters) {
  QStringList entries;
  for (const std::string& filter : filters) entries << QString::fromStdString(filter);
  return entries.join(QStringLiteral(";;"));
}

std::string Show(QFileDialog::AcceptMode mode, const std::vector<std::string>& filters,
                 const std::string& initialFolder, const std::string& title) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                     QString::fromStdString(initialFolder), JoinFilters(filters));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // A typed name that does not exist is returned too: loading it then says why it failed.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(mode);
  // An existing name comes back without a question, so a caller that wants a confirmation must ask
  // for it.
  if (mode == QFileDialog::AcceptSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? std::string() : chosen.first().toStdString();
}

}  // namespace

std::string QtFileDialogs::ShowOpen(const std::vector<std::string>& filters,
                                    const std::string& initialFolder, const std::string& title) {
  return Show(QFileDialog::AcceptOpen, filters, initialFolder, title);
}

std::string QtFileDialogs::ShowSave(const std::vector<std::string>& filters,
                                    const std::string& initialFolder, const std::string& title) {
  return Show(QFileDialog::AcceptSave, filters, initialFolder, title);
}

}  // namespace ui::qt
