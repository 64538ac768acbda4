#include "views/live_processes.h"

#include "simulator/machine/machine.h"

#include <QComboBox>
#include <QLineEdit>

namespace vorlan {

void FillLiveProcesses(QComboBox& list, const Machine* machine) {
    list.clear();
    if (!machine)
        return;
    QStringList numbers;
    for (const ProcessRecord& process : machine->ProcessRing)
        if (!process.IsTerminated())
            numbers << QString::number(process.id);
    list.addItems(numbers);
    list.setCurrentIndex(0);
    if (list.isEditable())
        list.lineEdit()->selectAll();
}

} // namespace vorlan
