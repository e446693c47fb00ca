#include "shell/KeyJudgement.h"

namespace qra::shell {

KeyVerdict JudgeKey(const KeyBoxKind& kind, char32_t keyAscii) {
  // Only single-byte codes can be in the list; anything wider is refused.
  const bool listed = keyAscii != 0 && keyAscii < 128 &&
                      kind.accepted.find(static_cast<char>(keyAscii)) != std::string_view::npos;
  if (!listed) return {false, 0, kind.message, kind.icon};
  const bool lowercase = keyAscii >= U'a' && keyAscii <= U'z';
  return {true, kind.capitals && lowercase ? keyAscii - 32 : keyAscii, {}, kind.icon};
}

}  // namespace qra::shell
