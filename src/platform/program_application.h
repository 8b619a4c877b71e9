#pragma once
// The program's application object: every event Qt delivers (widget events,
// timers, signals of controls, queued calls) runs inside the program's error
// trap, so a run-time error raised in a handler is reported and the program
// goes on, and nothing unwinds through Qt's event loop.
#include <QApplication>

namespace pf {

class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace pf
