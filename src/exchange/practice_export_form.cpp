// The practice list in its export mode: the list of saved practices with the
// export captions and its text-format button.
#include "exchange/exchange_windows.h"

#include "app/help_key.h"
#include "core/language.h"
#include "model/practice_tables.h"
#include "practice/practice_list_window.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace pf {

PracticeChoice ShowPracticeExportList() {
    return ShowPracticeList(PracticeListMode::Open, [](OuvrirPractList& list) {
        list.setWindowTitle(Tr(QString::fromUtf8("EXPORTER une séance d'entraînement"), "EXPORT a practice"));
        list.Ouvrir->setText(Tr("EXPORTER", "EXPORT"));
        QFont font = list.Ouvrir->font();
        font.setPointSizeF(8);
        list.Ouvrir->setFont(font);
        const QImage picture = gMiscImageList[4];  // the export picture
        list.Ouvrir->setIcon(picture.isNull() ? list.style()->standardIcon(QStyle::SP_DialogSaveButton)
                                              : QIcon(QPixmap::fromImage(picture)));
        list.Label1->setText(Tr(QString::fromUtf8("Cliquez sur la séance que vous désirez exporter puis cliquez sur "
                                                  "EXPORTER."),
                                "Click on the practice that you want to export then click on EXPORT."));
        list.ExpVer3->setText(Tr("Exporter format v3", "Export v3 format"));
        list.ExpVer3->show();
        // The list serves the export here: its help is the exchange files'.
        SetHelpPage(list, [] { return QStringLiteral("exchange.html#export-practice"); });
    });
}

}  // namespace pf
