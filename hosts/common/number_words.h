// The number words of scripts and of game record fields, read the same way by the script
// parser, the script runner and the game link.
#pragma once

#include <string>

namespace hosts {

/// Parses a number the way scripts write them; false when the word is not a finite number.
bool parseScriptNumber(const std::string& word, double& out);
/// Parses a whole number that fits an int; false otherwise.
bool parseWholeNumber(const std::string& word, int& out);
/// True for the words a game record field takes: true, false or a whole number.
bool isFieldValue(const std::string& word);

}  // namespace hosts
