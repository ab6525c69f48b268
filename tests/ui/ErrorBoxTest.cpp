// The error box: its text, and what OK and Abort do after a failed handler.
#include "ErrorBox.h"

#include "Errors.h"
#include "UiTestSupport.h"

#include <QTest>

#include <stdexcept>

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

QTEST_MAIN(TErrorBoxTest)
#include "ErrorBoxTest.moc"
