#pragma once
// The start-up mode chooser: at program start the user picks drill editing
// (last drill template, a drill of the bank, a drill template to choose) or
// practice mode (last practice template, a saved practice, a practice template
// to choose). While it waits it plays a practice whistle every 8 seconds,
// which the user can switch off.
#include <QDialog>
#include <QTimer>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;

namespace pf {

class StartUp : public QDialog {
    Q_OBJECT
public:
    explicit StartUp(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* DrillLast = nullptr;
    QPushButton* DrillNew = nullptr;
    QPushButton* DrillTempl = nullptr;
    QPushButton* PractLast = nullptr;
    QPushButton* PractNew = nullptr;
    QPushButton* PractTempl = nullptr;
    QLabel* SoundOn = nullptr;
    QLabel* SoundOff = nullptr;
    QLabel* Label2 = nullptr;

    int16_t StartUpSound = 1;   // 1 sound on, 0 off
    int16_t ButtonClicked = 0;  // 1 once a choice is made

    // The wait between two whistles; tests shorten it.
    static int& SoundIntervalMs();

    void Form_Activate();  // the sound cycle: a whistle now and up to ten more
    void PracticeSound();
    void ShootSound();
    void Choice_Click(int16_t code);
    void SoundOn_Click();   // switches the sound off
    void SoundOff_Click();  // switches the sound on
    void Label2_Click();
    // The choice made: 1 DrillLast, 2 DrillNew, 3 DrillTempl, 4 PractLast,
    // 5 PractNew, 6 PractTempl; 0 before one is made.
    int16_t Choice() const { return choice_; }
    // Whistles still to come in the running cycle.
    int RepeatsLeft() const { return repeatsLeft_; }
    bool Waiting() const { return waitTimer_.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;
    // Leaving the window, by a choice or by Esc, ends the whistles.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void WaitPracticeSound_Timer();
    void ShowSoundSwitch();

    QTimer waitTimer_;
    int repeatsLeft_ = 0;
    bool activated_ = false;
    int16_t choice_ = 0;
};

// Shows the chooser modally and answers its choice 1..6.
int16_t ShowStartUp(QWidget* owner);

}  // namespace pf
