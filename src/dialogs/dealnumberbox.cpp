/*
 * Builds a small modal box around one line edit and turns what is typed there into a deal number.
 * Each text change runs number(), which parses the field, and OK is enabled only when that gives a
 * value. askDealNumber makes the box, shows it modally and parses the field once more for its
 * return value.
 */
#include "dialogs/dealnumberbox.h"

#include "platform/widgets/modal.h"
#include "play/dealnumber.h"
#include "table/dealtexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDealNumberBox::TDealNumberBox(QWidget *owner, const std::function<QString(int)> &text)
    : platform::TDialogWindow(text(packtext::dealNumberCaption), 0, 0,
                              platform::BorderStyle::Dialog, owner) {
    setObjectName(u"DealNumberBox"_s);
    HelpContext = packtext::dealHelpContext;
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(text(packtext::dealNumberPrompt), this);
    layout->addWidget(prompt);
    EditNumber = new QLineEdit(this);
    EditNumber->setObjectName(u"EditNumber"_s);
    // The largest 32-bit number, 4294967295, has ten digits, so twelve leaves room for two further
    // characters.
    EditNumber->setMaxLength(12);
    prompt->setBuddy(EditNumber);
    layout->addWidget(EditNumber);
    auto *buttons = new QDialogButtonBox(this);
    ButtonOk = buttons->addButton(text(packtext::dialogOk), QDialogButtonBox::AcceptRole);
    ButtonOk->setObjectName(u"ButtonOk"_s);
    // textChanged fires only on a change, so the empty box has to open with OK already disabled.
    ButtonOk->setEnabled(false);
    QPushButton *cancel =
        buttons->addButton(text(packtext::dialogCancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"ButtonCancel"_s);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(EditNumber, &QLineEdit::textChanged, this,
            [this] { ButtonOk->setEnabled(number().has_value()); });
    // Sized last, since the size hint depends on every widget added to the layout above.
    setClientSize(sizeHint().width(), sizeHint().height());
}

std::optional<std::uint32_t> TDealNumberBox::number() const {
    return parseDealNumber(EditNumber->text());
}

std::optional<std::uint32_t> askDealNumber(QWidget *owner, const QRect &ownerRect,
                                           const platform::TApplication &application,
                                           const std::function<QString(int)> &text) {
    TDealNumberBox box(owner, text);
    box.setHelpProvider(application);
    box.placeOver(ownerRect);
    platform::showModal(box);
    // A rejected box gives no number, even when the field holds a valid one.
    if (box.result() != QDialog::Accepted)
        return std::nullopt;
    return box.number();
}
