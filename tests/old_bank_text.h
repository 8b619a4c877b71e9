/*
 * Builds the bytes of an old drill bank in memory, so that a test states only the parts it cares
 * about in OldBankTextDrill. OldBankText writes the header, the categories and then each drill
 * through OldBankWriter. The fields carry no names, so their order and number are the format: one
 * line too many or too few shifts everything after it. Most remaining fields get filler, much of
 * it numbered by position, so that a shifted read shows.
 */
#pragma once
// A drill bank of the versions before 4 (HD.tth) written line by line, in the
// layout of the version it names, for the readers and the conversion to read.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace pf::test {

struct OldBankTextDrill {
    QString cat1 = "1", cat2 = "1", title = "Drill";
    QString picture = "RinkColor.bmp";
    QString item20 = "400";
    QString goalX = "30";
    QList<QList<int>> lines;        // columns from 0, ending with 9999
    QList<QString> freeTexts;       // entries, "" for an empty one (3.1 and later)
    QList<QList<int>> objects;      // columns 0..20
    QString description = "Line one\r\nline two";
};

class OldBankWriter {
public:
    void line(const QString& text) { out_ += text + "\r\n"; }
    void num(int v) { line(QString::number(v)); }
    // The length goes ahead because the text may hold line breaks itself: the default description
    // counts 18 characters, its inner break included but not the closing one.
    void longText(const QString& text) {
        num(int(text.size()));
        out_ += text + "\r\n";
    }
    // Latin-1 gives one byte a character, so the lengths written by longText also count bytes.
    QByteArray bytes() const { return out_.toLatin1(); }

private:
    QString out_;
};

inline QByteArray OldBankText(const QString& version, const QList<QStringList>& categories,
                    const QList<OldBankTextDrill>& drills, bool withEndMarks = true) {
    const bool freeTexts = version.toFloat() >= 3.1f && !version.contains(',');
    OldBankWriter w;
    w.line(version);
    w.line("x");
    w.line("y");
    w.line("z");
    w.num(int(drills.size()));
    w.num(int(categories.size()));
    for (const QStringList& list : categories) {
        for (const QString& name : list) w.line(name);
        if (withEndMarks) w.line("99999");
    }
    for (const OldBankTextDrill& d : drills) {
        for (int i = 1; i <= 20; ++i) {
            QString item = QString::number(i * 10);
            if (i == 5) item = d.picture;
            if (i == 8) item = d.goalX;
            if (i == 20) item = d.item20;
            w.line(item);
        }
        for (int row = 1; row <= 25; ++row) {
            // Row 3, column 4 holds 304. The largest filler is 2530, so none looks like the end
            // mark 9999.
            for (int c = 0; c <= 30; ++c) w.num(row * 100 + c);
            for (int item = 0; item <= 6; ++item) {
                if (item != 4) {
                    w.line(QString("s%1.%2").arg(row).arg(item));
                    continue;
                }
                QString text = QString("t%1").arg(row);
                if (row == 1) text = d.cat1;
                if (row == 2) text = d.cat2;
                if (row == 3) text = d.title;
                if (row == 10) text = d.description;
                w.longText(text);
            }
            for (int c = 0; c <= 5; ++c) w.num(c);
        }
        for (const QList<int>& l : d.lines)
            for (int v : l) w.num(v);
        // Each line brings its own 9999; this further one, where the next line would start, ends
        // the list. Objects have no mark of their own, only the one after the last.
        w.num(9999);
        if (freeTexts) {
            for (int k = 0; k < 50; ++k) {
                const QString t = k < d.freeTexts.size() ? d.freeTexts[k] : QString();
                if (t.isEmpty()) {
                    w.num(0);
                    w.line("");
                } else {
                    w.longText(t);
                }
            }
        }
        for (const QList<int>& o : d.objects)
            for (int v : o) w.num(v);
        w.num(9999);
        for (int t = 1; t <= 50; ++t) {
            w.line(t == 1 ? "Arial" : "");
            w.line(t == 1 ? "Hello" : "");
            w.line("");
        }
    }
    return w.bytes();
}

}  // namespace pf::test
