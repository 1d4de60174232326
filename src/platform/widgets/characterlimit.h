#pragma once

#include <QValidator>

namespace platform {

// Holds an edit box to at most `limit` characters as a reader counts them: a letter with its
// accents, an emoji joined of several, a flag, each is one, however many UTF-16 units it takes.
// Input that would pass the limit is left out whole characters at a time, from where it went in,
// so that no character is ever cut in half.
class TCharacterLimit : public QValidator {
    Q_OBJECT
  public:
    TCharacterLimit(int limit, QObject *parent);
    State validate(QString &input, int &pos) const override;

  private:
    int limit;
};

} // namespace platform
