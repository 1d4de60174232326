#include "dialogs/About01.h"

#include "platform/core/strings.h"
#include "platform/startup/drawnafter.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/framepanel.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/timer.h"
#include "table/packtexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QLabel *label(QWidget *parent, const QString &name, const QRect &bounds, const QString &text,
              const QFont &font, Qt::Alignment alignment) {
    auto *control = platform::placed(new QLabel(text, parent), name, bounds);
    control->setTextFormat(Qt::PlainText);
    control->setAlignment(alignment);
    control->setFont(font);
    platform::setTextColor(*control, Qt::black);
    return control;
}

QFont pixelFont(const QString &family, int pixelSize) {
    QFont font = platform::designFont(family);
    font.setPixelSize(pixelSize);
    return font;
}

QFont arial(int pixelSize) {
    return pixelFont(platform::arial, pixelSize);
}

platform::TImage *picture(QWidget *parent, const QString &name, QPoint at) {
    auto *control = platform::named(new platform::TImage(parent), name);
    control->move(at);
    control->setAutoSize(true);
    control->setPictureFile(u":/pictures/about/"_s + name + u".png"_s);
    return control;
}

const QColor clGray(128, 128, 128);

// The about box floats over every window, with or without its dialog border. The borderless
// splash is none of the window manager's business: shown at start-up while the window manager
// frames the main window, it would make the main window's first frame wait for its own
// framing. Unmanaged, it is drawn at once, centred where it is put, and stays over the
// managed windows.
constexpr Qt::WindowFlags dialogBorder = platform::closeBoxOnly | Qt::WindowStaysOnTopHint;
constexpr Qt::WindowFlags noBorder = Qt::Dialog | Qt::FramelessWindowHint |
                                     Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint;

} // namespace

Taboutform::Taboutform(QWidget *parent)
    : platform::TDialogWindow(u"О программе"_s, 275, 188, platform::BorderStyle::Dialog, parent) {
    setObjectName(u"aboutform"_s);
    HelpContext = 201;
    setDialogBorder(true);
    platform::setBackColor(*this, platform::clSilver);
    Bevelabout =
        platform::named(new platform::TBevel(this, {0, 0, 273, 145}, platform::BevelStyle::Raised),
                        u"Bevelabout"_s);
    Panelabout = platform::named(
        new platform::TCaptionPanel(this, {4, 4, 265, 113}, platform::BevelStyle::Lowered),
        u"Panelabout"_s);
    ImageNameR = picture(Panelabout, u"ImageNameR"_s, {108, 8});
    ImageNameE = picture(Panelabout, u"ImageNameE"_s, {100, 8});
    Panel1 =
        platform::named(new platform::TFramePanel(Panelabout, {8, 8, 73, 73}, 2, 1), u"Panel1"_s);
    Image1 = platform::placed(new platform::TImage(Panel1), u"Image1"_s, {5, 5, 64, 64});
    Image1->setStretch(true);
    Image1->setPictureFile(u":/pictures/about/Image1.png"_s);
    connect(Image1, &platform::TImage::doubleClicked, this, [this] { Image1DblClick(); });

    QFont sansSerif = platform::designFont(platform::msSansSerif);
    sansSerif.setPointSize(8);
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    Labelfor = label(Panelabout, u"Labelfor"_s, {84, 38, 177, 23}, u"Для Windows 95"_s, sansSerif,
                     centred);
    Labelver = label(Panelabout, u"Labelver"_s, {84, 56, 177, 21}, u"Альфа-версия 0.04"_s,
                     arial(12), centred);
    ImNamR = picture(Panelabout, u"ImNamR"_s, {36, 88});
    ImNamE = picture(Panelabout, u"ImNamE"_s, {40, 88});
    ImNamE->hide();

    // Its designed place is where it comes to rest, below the splash's visible area.
    BitBtn1 = platform::placed(new QPushButton(u"OK"_s, this), u"BitBtn1"_s, {4, 128, 265, 21});
    BitBtn1->setDefault(true);
    BitBtn1->setFont(arial(13));
    platform::setTextColor(*BitBtn1, clGray);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    Timerstop = platform::namedTimer(this, u"Timerstop"_s, 2000);
    TimerName = platform::namedTimer(this, u"TimerName"_s, 50);
    Timerbutton = platform::namedTimer(this, u"Timerbutton"_s, 10);
    Timerflyform = platform::namedTimer(this, u"Timerflyform"_s, 1);
    connect(Timerstop, &QTimer::timeout, this, [this] { TimerstopTimer(); });
    connect(TimerName, &QTimer::timeout, this, [this] { TimerNameTimer(); });
    connect(Timerbutton, &QTimer::timeout, this, [this] { TimerbuttonTimer(); });
    connect(Timerflyform, &QTimer::timeout, this, [this] { TimerflyformTimer(); });
}

// The hidden panel is made when it is first uncovered, so that the splash of every start does
// without its line edit, the costliest control of the box.
void Taboutform::createControls() {
    PanelSecret = platform::named(
        new platform::TCaptionPanel(this, {4, 152, 265, 45}, platform::BevelStyle::Lowered),
        u"PanelSecret"_s);
    PanelSecret->setFont(pixelFont(platform::arialCyr, 13));
    // Across the whole panel: the English text is wider than the designed 233 pixels.
    Labelnewv =
        label(PanelSecret, u"Labelnewv"_s, {4, 0, 257, 15},
              u"Новые версии можно взять в Интернете:"_s, arial(12), Qt::AlignLeft | Qt::AlignTop);
    Edit1 = platform::placed(new QLineEdit(QStringLiteral(BRENMOOR_HOMEPAGE), PanelSecret),
                             u"Edit1"_s, {4, 20, 257, 19});
    Edit1->setReadOnly(true);
    Edit1->setFrame(false);
    Edit1->setFont(pixelFont(platform::msSansSerif, 13));
    platform::setBackColor(*Edit1, platform::clSilver);
    platform::setTextColor(*Edit1, Qt::black);
    PanelSecret->show();
}

platform::TextTable Taboutform::textTable() {
    using platform::textStep;
    platform::TextTable steps = keptTextTable();
    steps.insert(steps.end(), {textStep(19, packtext::aboutCaption, static_cast<QWidget *>(this),
                                        &QWidget::setWindowTitle),
                               textStep(20, packtext::aboutPlatform, Labelfor, &QLabel::setText),
                               textStep(21, packtext::aboutVersion, Labelver, &QLabel::setText)});
    return steps;
}

platform::TextTable Taboutform::controlTextTable() {
    return {{22, packtext::aboutNewVersions, [this](const QString &text) {
                 // The label grows with its text (the English line is the longer one) and
                 // never shrinks below its designed width.
                 Labelnewv->setText(text);
                 Labelnewv->resize(std::max(Labelnewv->width(), Labelnewv->sizeHint().width()),
                                   Labelnewv->height());
             }}};
}

void Taboutform::setDialogBorder(bool on) {
    const Qt::WindowFlags flags = on ? dialogBorder : noBorder;
    if (windowFlags() == flags)
        return;
    changingBorder = true;
    setWindowFlags(flags);
    changingBorder = false;
}

bool Taboutform::hasDialogBorder() const {
    return !windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The script of the pack's name for the game tells which lettering fits it.
void Taboutform::vis(int language) {
    const QString title = platform::loadStr(packtext::id(language, packtext::applicationTitle));
    if (title.isEmpty())
        return;
    const bool cyrillic = title.at(0).script() == QChar::Script_Cyrillic;
    ImageNameR->setVisible(cyrillic);
    ImNamR->setVisible(cyrillic);
    ImageNameE->setVisible(!cyrillic);
    ImNamE->setVisible(!cyrillic);
}

void Taboutform::firstshow(int language) {
    vis(language);
    setDialogBorder(false);
    Bevelabout->setGeometry(Bevelabout->x(), 0, Bevelabout->width(), Panelabout->height() + 8);
    setClientSize(Bevelabout->width() + 2 * Bevelabout->x(), Bevelabout->height());
    const QSize screen = platform::screenSize();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    // The main window keeps the keyboard and takes input: the player may start at once.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setWindowModality(Qt::NonModal);
    // Shown at once but drawn after the main window's first frame, which would otherwise wait
    // for the splash's drawing.
    if (QWidget *owner = parentWidget())
        platform::showDrawnAfter(*this, *owner->window());
    else
        show();
    Timerstop->start();
}

void Taboutform::aboutshow(int language, const QRect &owner) {
    const bool splashUp = isVisible();
    vis(language);
    setDialogBorder(true);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setClientSize(Bevelabout->width() + 2 * Bevelabout->x(),
                  Panelabout->height() + BitBtn1->height() + 16);
    Bevelabout->setGeometry(Bevelabout->x(), 4, Bevelabout->width(), Panelabout->height() + 8);
    Panelabout->move(4, 8);
    ImageNameR->move(ImageNameR->x(), -4 - ImageNameR->height());
    ImageNameE->move(ImageNameE->x(), ImageNameR->y());
    Panel1->setBorderWidth(32);
    Image1->setGeometry(36, 36, 0, 0);
    BitBtn1->move(BitBtn1->x(), height() + 1);
    // A replay in place must not run on with the stages of the opening before it.
    Timerbutton->stop();
    Timerflyform->stop();
    TimerName->start();
    placeOver(owner);
    if (splashUp) {
        // The splash becomes the about box where it stands and still closes with its timer; it
        // takes the keyboard, so Enter and Escape close it.
        show();
        raise();
        activateWindow();
        return;
    }
    setWindowModality(Qt::WindowModal);
    platform::showModal(*this);
}

void Taboutform::TimerstopTimer() {
    Timerstop->stop();
    close();
}

void Taboutform::TimerNameTimer() {
    ImageNameR->move(ImageNameR->x(), ImageNameR->y() + 1);
    ImageNameE->move(ImageNameE->x(), ImageNameE->y() + 1);
    if (Image1->width() <= 62) {
        Image1->setGeometry(Image1->x() - 1, Image1->y() - 1, Image1->width() + 2,
                            Image1->height() + 2);
        Panel1->setBorderWidth(Panel1->borderWidth() - 1);
    }
    if (ImageNameR->y() >= 8) {
        TimerName->stop();
        Timerbutton->start();
    }
}

void Taboutform::TimerbuttonTimer() {
    BitBtn1->move(BitBtn1->x(), BitBtn1->y() - 1);
    if (Bevelabout->y() + Bevelabout->height() + 4 > BitBtn1->y())
        Timerbutton->stop();
}

void Taboutform::Image1DblClick() {
    if (!hasDialogBorder())
        return;
    ensureBuilt();
    Timerflyform->start();
}

void Taboutform::TimerflyformTimer() {
    setClientSize(width(), height() + 1);
    if (height() > Bevelabout->height() + BitBtn1->height() + PanelSecret->height() + 16) {
        Timerflyform->stop();
        Edit1->setFocus();
    }
}

// Whatever closes or hides the window, no stage runs on unseen.
void Taboutform::hideEvent(QHideEvent *event) {
    if (!changingBorder) {
        Timerstop->stop();
        TimerName->stop();
        Timerbutton->stop();
        Timerflyform->stop();
    }
    platform::TDialogWindow::hideEvent(event);
}
