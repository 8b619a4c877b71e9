#pragma once
// The services of subsystems not built yet are small stand-ins; each records
// its call here, so the window's commands can be followed and tested.
#include <QString>
#include <QStringList>

namespace pf {

QStringList& StandInCalls();
inline void LogStandIn(const QString& call) { StandInCalls() << call; }

}  // namespace pf
