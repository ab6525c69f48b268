/*
 * Runs the file, folder, question and error dialogs and turns each answer into a plain value for
 * the caller. The three file dialogs share one set-up and read their selection through one helper,
 * which gives paths with native separators. Saving and choosing a folder report a cancel as an
 * empty optional; opening reports it in a flag, since its result also carries the check box and
 * the file still held.
 */
#include "QtDialogProvider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>

namespace {
// Looks the text up at each call, so a dialog opened after a language switch shows the new
// language. A text not found under this context comes back unchanged.
QString Tr(const char *text)
{
    return QCoreApplication::translate("THighScoresForm", text);
}

// A classic, resizable file dialog in detail view.
void SetUpFileDialog(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setSizeGripEnabled(true);
}

QString FirstSelected(const QFileDialog &dialog)
{
    const QStringList selected = dialog.selectedFiles();
    return selected.isEmpty() ? QString() : QDir::toNativeSeparators(selected.first());
}

// Runs the dialog; the path the user chose, or nothing when cancelled.
std::optional<QString> ChosenPath(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString chosen = FirstSelected(dialog);
    // An accepted dialog with nothing selected counts as cancelled, so a returned path is not
    // empty.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}
} // namespace

TOpenDialogResult TQtDialogProvider::GetOpenFileName(QWidget *parent, const QString &initialDir,
                                                     bool readOnlyChecked)
{
    QFileDialog dialog(parent, Tr("Open existing file"), initialDir);
    SetUpFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters{Tr("MurkholdRX High Scores (scr_*.dat)"),
                              Tr("Murkhold High Scores (HISCORES.DAT)")};
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());

    auto *readOnly = new QCheckBox(Tr("Open read-only"), &dialog);
    readOnly->setChecked(readOnlyChecked);
    // Qt's own dialog is laid out as a grid; the box gets a new row below the last one, across the
    // full width.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addWidget(readOnly, grid->rowCount(), 0, 1, grid->columnCount());

    TOpenDialogResult result;
    result.Accepted = dialog.exec() == QDialog::Accepted;
    // Read after a cancel too, so the caller learns the box's last state either way.
    result.ReadOnlyChecked = readOnly->isChecked();
    const QString held = FirstSelected(dialog);
    // Cancelled with only a folder selected, the dialog holds no file.
    if (result.Accepted || (!held.isEmpty() && !QFileInfo(held).isDir()))
        result.FileName = held;
    return result;
}

std::optional<QString> TQtDialogProvider::GetSaveFileName(QWidget *parent)
{
    QFileDialog dialog(parent, Tr("Save file as"));
    SetUpFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(Tr("Murkhold High Scores (*.dat)"));
    // Asking before overwriting is the dialog's own; no default suffix.
    return ChosenPath(dialog);
}

std::optional<QString> TQtDialogProvider::GetExistingDirectory(QWidget *parent)
{
    QFileDialog dialog(parent, Tr("Select Directory"));
    SetUpFileDialog(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    return ChosenPath(dialog);
}

bool TQtDialogProvider::Confirm(QWidget *parent, const QString &question)
{
    // Enter answers Yes, the default; Escape or closing the box answers No.
    return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

TErrorBoxChoice TQtDialogProvider::ShowErrorBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok | QMessageBox::Abort, parent);
    // Enter, Escape and closing the box all mean Ok, so aborting takes a deliberate choice of that
    // button.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Abort ? TErrorBoxChoice::Abort : TErrorBoxChoice::Ok;
}
