// The error box: its text, and what OK and Abort do after a failed handler.
#include "ErrorBox.h"

#include "Application.h"
#include "Errors.h"
#include "UiTestSupport.h"

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {
void Say(const char *line)
{
    std::puts(line);
    std::fflush(stdout);
}

// A child process: the program's own application object and dialogs, an
// error in an event handler (mode "event") or in a window command (mode
// "command"), and Abort chosen in the real error box. Whatever it prints
// after the box tells what ran on after Abort.
int RunAbortChild(int argc, char **argv, const QByteArray &mode)
{
    TApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Murkhold High Scores"));
    std::atexit([] { Say("atexit handler ran"); });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [] { Say("aboutToQuit ran"); });
    struct TLast
    {
        ~TLast() { Say("destructor ran"); }
    } last;

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            Say(qPrintable(u"box: "_qs + box->text().section(u'\n', 0, 0)));
            box->button(QMessageBox::Abort)->click();
        }
    });
    answer.start(10);

    THighScoresForm form; // the real dialogs and the real way out
    form.Arguments = {};
    if (mode == "event") {
        QTimer::singleShot(0, [] { throw EConvertError("\"x\" is an invalid integer"); });
    } else {
        form.show();
        QTimer::singleShot(0, &form, [&form] {
            form.ActionDelete->trigger(); // the only row
            form.ActionDelete->trigger(); // refused
            Say("command went on");
        });
    }
    const int result = TApplication::exec();
    Say("event loop ended");
    return result + 1;
}
} // namespace

class TErrorBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void TextFormat_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        const QString choices = "Press OK to ignore and risk data corruption.\n"
                                "Press Abort to kill the program.";
        QTest::newRow("full stop added") << "Access denied"
                                         << "Access denied.\n\n" + choices;
        QTest::newRow("full stop kept") << "Ends here."
                                        << "Ends here.\n\n" + choices;
        QTest::newRow("Japanese full stop kept")
            << u"アクセスが拒否されました。"_qs << u"アクセスが拒否されました。\n\n"_qs + choices;
        QTest::newRow("empty message") << ""
                                       << "\n\n" + choices;
        QTest::newRow("percent signs stay") << "\"%1 %s\" is an invalid integer"
                                            << "\"%1 %s\" is an invalid integer.\n\n" + choices;
    }
    void TextFormat()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorBoxText(message), text);
    }

    void OkGoesOnKeepingWhatTheHandlerChanged()
    {
        TTestWindow window;
        int steps = 0;
        window.Form->RunGuarded([&] {
            ++steps;
            throw EConvertError("\"x\" is an invalid integer");
        });
        window.Form->RunGuarded([&] { ++steps; });
        QCOMPARE(steps, 2);
        QCOMPARE(window.Dialogs->ErrorTexts,
                 QStringList{ErrorBoxText("\"x\" is an invalid integer")});
        QCOMPARE(window.AbortCount, 0);
    }

    void AbortEndsTheProgram()
    {
        TTestWindow window;
        window.Dialogs->ErrorChoice = TErrorBoxChoice::Abort;
        window.Form->RunGuarded([] { throw std::runtime_error("boom"); });
        QCOMPARE(window.AbortCount, 1);
        QCOMPARE(window.Dialogs->ErrorTexts, QStringList{ErrorBoxText("boom")});
        // An error that is not an exception class still gets the box.
        window.Form->RunGuarded([] { throw 42; });
        QCOMPARE(window.AbortCount, 2);
        QCOMPARE(window.Dialogs->ErrorTexts.last(), ErrorBoxText(QString()));
    }

    void AbortEndsTheRealProgramAtOnce_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("error in an event handler") << "event"
                                                   << "\"x\" is an invalid integer.";
        QTest::newRow("error in a window command") << "command"
                                                   << "FixedRows can't be > RowCount.";
    }
    void AbortEndsTheRealProgramAtOnce()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--abort-child=" + mode});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // Only the box: no handler, destructor or exit handler after it.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), "box: " + message);
        QCOMPARE(child.exitCode(), 0);
    }

    void HandlersOfTheWindowRunGuarded()
    {
        // An error inside a command reaches the box, not the event loop.
        TTestWindow window;
        window.Show();
        window.Form->ActionDelete->trigger(); // deletes the only row
        window.Form->ActionDelete->trigger(); // refused
        QCOMPARE(window.Dialogs->ErrorTexts.size(), 1);
    }
};

int main(int argc, char **argv)
{
    const QByteArray childMode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (childMode.startsWith("--abort-child="))
        return RunAbortChild(argc, argv, childMode.mid(int(qstrlen("--abort-child="))));
    QApplication application(argc, argv);
    TErrorBoxTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "ErrorBoxTest.moc"
