// The application object. Its last line of defence shows the error box for
// an error that escaped an event handler, so no error ends the program
// unasked.
#pragma once

#include <QApplication>

class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
