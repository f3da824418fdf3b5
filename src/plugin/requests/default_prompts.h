/// What the requests ask when the main program gives no words of its own.
#pragma once

#include "platform/strings.h"
#include "records/link_args.h"
#include "records/link_request.h"

namespace kestrane {

inline const QString kStartPointPrompt = u"\n>> 시작점을 입력하세요."_s;
inline const QString kNextPointPrompt = u"\n>> 다음점을 입력하세요."_s;

/// Fills the empty prompts of keys 1 and 2 and, for selections, the empty kinds of key 6.
void SetDefaultPrompts(LinkRequest code, UcLinkArgs& args);

} // namespace kestrane
