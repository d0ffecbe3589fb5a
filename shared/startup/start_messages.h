#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace view {

// Holds what Qt logs while it opens its platform. Where that fails, Qt's fatal message is
// replaced by a plain one of the game's own (`failedDisplay()`) and the process exits with 1
// instead of aborting; once the platform is open, the held messages are logged as Qt would
// have logged them, and Qt's own handler is back.
class StartMessages {
 public:
  StartMessages();
  ~StartMessages();
  StartMessages(const StartMessages&) = delete;
  StartMessages& operator=(const StartMessages&) = delete;

 private:
  struct Held {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
  };
  static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

  static std::vector<Held> held_;
  QtMessageHandler previous_;  // Qt's own where none was installed
};

}  // namespace view
