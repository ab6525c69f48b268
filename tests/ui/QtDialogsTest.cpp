// The dialogs as the user sees them: answered from a timer while they run.
#include "ErrorBox.h"
#include "QtDialogProvider.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// Runs answer on the modal dialog once it is up.
template <typename TDialog> void WhenShown(std::function<void(TDialog *)> answer)
{
    // A zero timer fires only once an event loop runs, so the answer arrives inside the loop of
    // the blocking dialog call that follows. Queue it before that call, or nothing would answer
    // the dialog. The function object is copied into the timer because this function has returned
    // by then; what the caller captured by reference must outlive the dialog.
    QTimer::singleShot(0, [answer] {
        // The cast gives null when no modal widget is up or when it is of another type, so TDialog
        // also checks which dialog appeared.
        auto *dialog = qobject_cast<TDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(dialog);
    });
}
} // namespace

// The dialog slots queue their answer with WhenShown, make the blocking provider call, and check
// its result once it returns. Flags set inside a callback carry what was seen while the dialog was
// open out to those later checks.
class TQtDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots. ErrorBoxButtons expects this same string as the title of the
    // error box.
    void initTestCase() { QApplication::setApplicationName("Murkhold High Scores"); }

    void OpenDialogCarriesTheReadOnlyBox()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("scr_1.dat");
        WriteFile(path, NumberedEntries(1));
        WhenShown<QFileDialog>([&](QFileDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Open existing file"));
            // Qt's own widget dialog is needed here: findChild could not reach a check box inside
            // a native one.
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            QCOMPARE(dialog->nameFilters(), (QStringList{"MurkholdRX High Scores (scr_*.dat)",
                                                         "Murkhold High Scores (HISCORES.DAT)"}));
            QCOMPARE(dialog->selectedNameFilter(), dialog->nameFilters().first());
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            auto *readOnly = dialog->findChild<QCheckBox *>();
            QVERIFY(readOnly && readOnly->isVisible());
            QCOMPARE(readOnly->text(), QString("Open read-only"));
            // The box starts from the true passed to GetOpenFileName. Clearing it below and
            // getting false back shows that the result follows the box and not the argument.
            QVERIFY(readOnly->isChecked());
            readOnly->setChecked(false);
            dialog->selectFile(path);
            // QFileDialog::accept is protected, so it is called by name through the meta-object.
            // On the same thread the call is direct and has finished when this line returns.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        TQtDialogProvider dialogs;
        const TOpenDialogResult result = dialogs.GetOpenFileName(nullptr, folder.path(), true);
        QVERIFY(result.Accepted);
        QCOMPARE(result.FileName, QDir::toNativeSeparators(path));
        QVERIFY(!result.ReadOnlyChecked);
    }

    void OpenDialogCancelledHoldsItsFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("HISCORES.DAT");
        WriteFile(path, NumberedEntries(1));
        WhenShown<QFileDialog>([&](QFileDialog *dialog) {
            dialog->selectFile(path);
            // Rejecting with a file selected separates the two parts of the result: Accepted turns
            // false while FileName still holds the selection.
            dialog->reject();
        });
        TQtDialogProvider dialogs;
        const TOpenDialogResult result = dialogs.GetOpenFileName(nullptr, folder.path(), false);
        QVERIFY(!result.Accepted);
        QCOMPARE(result.FileName, QDir::toNativeSeparators(path));
        QVERIFY(!result.ReadOnlyChecked);
    }

    void SelectDirectoryTakesExistingFoldersOnly()
    {
        QTemporaryDir folder;
        const QString existing = folder.filePath("scores");
        QVERIFY(QDir().mkdir(existing));
        bool missingRefused = false;
        WhenShown<QFileDialog>([&](QFileDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Select Directory"));
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
            QVERIFY(dialog->testOption(QFileDialog::ShowDirsOnly));
            // Qt's own warning for a folder that does not exist; the dialog
            // stays open.
            WhenShown<QMessageBox>([](QMessageBox *box) { box->accept(); });
            // The answer to the warning is queued first because the warning runs its own loop
            // inside accept, which does not return until the box is closed.
            dialog->selectFile(folder.filePath("missing"));
            QMetaObject::invokeMethod(dialog, "accept");
            // The first accept is over by now, so a dialog that is still visible has refused the
            // missing folder. The second accept, with a folder that exists, closes it.
            missingRefused = dialog->isVisible();
            dialog->selectFile(existing);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        TQtDialogProvider dialogs;
        const std::optional<QString> chosen = dialogs.GetExistingDirectory(nullptr);
        QVERIFY(missingRefused);
        QCOMPARE(chosen, std::optional<QString>(QDir::toNativeSeparators(existing)));
    }

    void SaveDialogAsksBeforeOverwriting()
    {
        QTemporaryDir folder;
        const QString existing = folder.filePath("scores.dat");
        WriteFile(existing, NumberedEntries(1));
        bool keptOnNo = false;
        WhenShown<QFileDialog>([&](QFileDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Save file as"));
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->nameFilters(), QStringList{"Murkhold High Scores (*.dat)"});
            // With no default suffix, Qt adds no extension to a name typed without one.
            QVERIFY(dialog->defaultSuffix().isEmpty());
            dialog->setDirectory(folder.path());
            dialog->selectFile(existing);
            // Two rounds on the same file: No must leave the dialog open, then Yes must let it
            // close. Each answer is queued just before the accept that raises the question.
            WhenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::No)->click(); });
            QMetaObject::invokeMethod(dialog, "accept");
            keptOnNo = dialog->isVisible();
            WhenShown<QMessageBox>(
                [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            QMetaObject::invokeMethod(dialog, "accept");
        });
        TQtDialogProvider dialogs;
        const std::optional<QString> chosen = dialogs.GetSaveFileName(nullptr);
        QVERIFY(keptOnNo);
        QCOMPARE(chosen, std::optional<QString>(QDir::toNativeSeparators(existing)));
        QCOMPARE(ReadFile(existing), NumberedEntries(1)); // the dialog writes nothing
    }

    void ErrorBoxButtons()
    {
        TQtDialogProvider dialogs;
        const QString text = ErrorBoxText("Access denied");
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            QCOMPARE(box->windowTitle(), QString("Murkhold High Scores"));
            QCOMPARE(box->text(), text);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Abort);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            // Left to itself, Qt would give Escape to Abort, the one button here with the reject
            // role. The Ok expected below is therefore a choice the provider has to make.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(dialogs.ShowErrorBox(nullptr, text), TErrorBoxChoice::Ok);

        // The same text is shown again, so the different result comes from the button alone.
        WhenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Abort)->click(); });
        QCOMPARE(dialogs.ShowErrorBox(nullptr, text), TErrorBoxChoice::Abort);
    }
};

QTEST_MAIN(TQtDialogsTest)
#include "QtDialogsTest.moc"
