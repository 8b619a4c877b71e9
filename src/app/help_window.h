#pragma once
// The help window: the help pages of the program's language, read where the
// program's data is installed, with the list of pages beside them, back and
// forward through the pages read, and the links between pages. It needs no
// browser and no network. One help window is kept beside the main window.
#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace pf {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Shows a page of the help ("index.html", "logos.html#lock").
    void ShowPage(const QString& page);
    // The window the help belongs to, in front of which it stays.
    void SetOwner(QWidget* owner);
    int16_t Language() const { return language_; }
    // The window F1 was pressed in, which gets the focus back when the help
    // closes (by Esc, Ctrl+W or the window's close box).
    void ReturnFocusTo(QWidget* window);

    QPushButton* ContentsBut = nullptr;
    QPushButton* BackBut = nullptr;
    QPushButton* ForwardBut = nullptr;
    QListWidget* PageList = nullptr;
    QTextBrowser* Page = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceWindow(QWidget* owner);
    int ListWidth() const;
    void FitPictures();
    void FollowLink(const QUrl& link);
    void PageShown(const QUrl& source);
    void FollowOwner(QWidget* owner);

    QString folder_;
    int16_t language_;
    QPointer<QWidget> owner_;  // a modal window the help was opened from
    QPointer<QWidget> cameFrom_;
};

// The help folder of the program's language.
QString HelpFolder();
// Shows the help window at a page of the help (made, or brought forward).
HelpWindow* ShowHelpWindow(const QString& page);
// The help window when one is shown, else null.
HelpWindow* ShownHelpWindow();

}  // namespace pf
