#pragma once
// Shows a notification on the desktop through notify-send when it is installed. The program
// is started with an argument list, never through a shell, so no text can become a command.
#include <string>

namespace sdk::notify {

// The path of notify-send found on PATH; empty when there is none.
std::string findNotifySend();
// Starts notify-send with the title and text and reaps it; false when it could not start.
bool showOnDesktop(const std::string& program, const std::string& title, const std::string& text);

}  // namespace sdk::notify
