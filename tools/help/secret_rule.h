// SPDX-License-Identifier: MIT
// What is a secret: by the name of its parameter, and the passwords in URLs. docs/cli.md tells the rule.
#pragma once

#include <string>
#include <string_view>

namespace help {

// What stands in place of a secret.
inline constexpr std::string_view kHidden = "(hidden)";

// Whether a parameter holds a pass phrase, a password or a key, by its name or path.
bool isSecretName(std::string_view parameter);

// With kHidden in place of the passwords in URLs: "https://user:(hidden)@host/".
std::string withoutUrlPasswords(std::string text);

// Whether the value is one that was hidden: kHidden of a secret, or a URL without its password.
bool isHidden(std::string_view parameter, std::string_view value);

// A line that the library wrote of a table's row, "OBJECT.NAME=>VALUE" in brackets or at the line's end: with kHidden
// in place of a secret.
std::string withoutSecretRow(std::string line);

} // namespace help
