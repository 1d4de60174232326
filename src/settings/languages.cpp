/*
 * Puts the texts of the language in force into the menus, the main window and the dialogs. Every
 * text is fetched by packString, which works out its number from game.Language, so the language
 * must be set before loadmyres runs. changelang keeps that order: it asks for a language, stores
 * it and reloads everything. The control pointers are used unchecked, so the controls of all the
 * forms touched here must exist by then.
 */
#include "platform/bevel.h"
#include "platform/messages.h"
#include "platform/storedvalues.h"
#include "platform/strings.h"
#include "table/main_form.h"
#include "table/program.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

namespace {

const QString helpContextError =
    QStringLiteral("Incorrect resource meaning for Help Context(String N174)");
const QString errorCaption = QStringLiteral("Error");

void loadMenuTexts(TForm1 &form) {
    form.N1->setTitle(form.packString(103));
    form.menuopt->setText(form.packString(104));
    form.menudeck->setText(form.packString(105));
    form.N13->setText(form.packString(106));
    form.N11->setText(form.packString(107));
    form.N3->setText(form.packString(108));
    form.N12->setTitle(form.packString(109));
    form.N21->setText(form.packString(129));
    form.menunewgamer->setText(form.packString(130));
    form.menurozd->setText(form.packString(110));
    // Text 111 goes to two items, so their wording stays the same in every pack.
    form.menupause->setText(form.packString(111));
    form.poppause->setText(form.packString(111));
    form.menuwinn->setText(form.packString(112));
    form.menunilscore->setText(form.packString(113));
}

void loadAboutTexts(Taboutform &about, const TForm1 &form) {
    about.setWindowTitle(form.packString(205));
    about.Labelfor->setText(form.packString(206));
    about.Labelver->setText(form.packString(207));
    about.Labelnewv->setText(form.packString(208));
}

void loadEnterTexts(TFormEnter &enter, const TForm1 &form) {
    enter.setWindowTitle(form.packString(130));
    enter.Panelcapt->setCaption(form.packString(131));
    // The name offered is the default of the language in force, whatever was typed before.
    enter.Edit1->setText(form.packString(132));
}

// A pack whose help context is no number keeps the context in force and says so.
void loadOptionsHelpContext(TFormOptions &options, const TForm1 &form) {
    // The optional separates "no number" from zero, so a text of "0" is a valid context.
    const std::optional<qint32> context = platform::parseDecimalInteger(form.packString(174));
    if (context) {
        options.HelpContext = *context;
        return;
    }
    platform::messageBox(helpContextError, errorCaption, platform::MsgButtons::Ok,
                         platform::MsgIcon::Stop, platform::MsgResult::Ok);
}

void loadOptionsTexts(TFormOptions &options, const TForm1 &form) {
    options.setWindowTitle(form.packString(160));
    // Removing index 0 until the bar is empty works because the remaining tabs move down each
    // time. The two tabs must then be added in this order, as the dialog maps index 0 to its game
    // page and index 1 to the other.
    while (options.TabSet1->count() > 0)
        options.TabSet1->removeTab(0);
    options.TabSet1->addTab(form.packString(161));
    options.TabSet1->addTab(form.packString(162));
    options.Checkscore->setText(form.packString(177));
    options.CheckShowDialog->setText(form.packString(167));
    options.BitBtn1->setText(form.packString(171));
    options.BitBtn3->setText(form.packString(172));
    options.BitBtn2->setText(form.packString(173));
    // A bad help context only brings up a message and returns normally, so the texts below are
    // still loaded.
    loadOptionsHelpContext(options, form);
    options.BtnUninst->setText(form.packString(175));
    options.CheckCur->setText(form.packString(176));
    options.CheckShowMenu->setText(form.packString(178));
    options.BitBtn4->setText(form.packString(179));
    options.BtnDop->setText(form.packString(180));
}

void loadSmenaTexts(TFormsmena &smena, const TForm1 &form) {
    smena.setWindowTitle(form.packString(190));
    smena.BitBtn1->setText(form.packString(191));
    smena.BitBtn2->setText(form.packString(192));
}

} // namespace

// Each pack owns a block of a thousand numbers: with Language 2, text 174 is string 2174. So n
// must stay below 1000, or it would reach into the next pack's block.
QString TForm1::packString(int n) const {
    return platform::loadStr(game.Language * 1000 + n);
}

// Nothing is remembered between calls, so it can be run again after any change of language and
// overwrites each text. Some numbers serve twice: 213 is both the caption and the window title of
// Formwin, and 129 goes to N9 here and to N21 in loadMenuTexts.
void TForm1::loadmyres() {
    loadMenuTexts(*this);
    program.Formwin.Panelcapt->setCaption(packString(213));
    N9->setText(packString(129));
    setWindowTitle(packString(102));
    program.Application.Title = packString(101);
    loadAboutTexts(program.aboutform, *this);
    loadEnterTexts(program.FormEnter, *this);
    loadOptionsTexts(program.FormOptions, *this);
    loadSmenaTexts(program.Formsmena, *this);
    program.FormVict.RxLabel1->setText(packString(201));
    program.FormVict.RxLabel3->setText(packString(203));
    program.Formwin.setWindowTitle(packString(213));
    program.Formwin.Panelcapt->setToolTip(packString(193));
    // The help file belongs to the pack as well, so help follows the language.
    program.Application.HelpFile = packString(1);
}

// pokaz takes and returns packs counted from 1, with 0 for no selection. It offers at most six, so
// the result fits the byte it is cast to. The texts are reloaded even when the same language is
// chosen again.
void TForm1::changelang() {
    int chosen = 0;
    program.FormSelLang.pokaz(game.Language, chosen);
    game.Language = static_cast<std::uint8_t>(chosen);
    loadmyres();
}
