#pragma once
// The read-only text about the handbook shown on the sphere page: ten lines joined by CR LF,
// indented with spaces as the box shows them; lines wider than the box wrap.

#include <string_view>

namespace data {

inline constexpr std::string_view AboutHandbookText =
    "                关于本手册\r\n"
    "    本手册在技术上并不高深，用到的都是最基础的编程方法，真正费工夫的只是数据的录入。"
    "当初编写它，是为了练习编程的基本功，也为了熟悉编程时思考问题的方法。\r\n"
    "    它不过是编者学习编程时迈出的最初几步的一份记录。\r\n"
    "    承蒙朋友们提出许多很好的建议，手册才得以不断推出新的版本，功能也日渐增多，"
    "在此向这些朋友表示衷心的感谢。\r\n"
    "    使用中如发现手册有不足或疏漏之处，恳请提出宝贵意见，编者定当虚心采纳。\r\n"
    "    联系邮箱：zorvek.handbook@example.com\r\n"
    "              来信请注明所用手册的版本。\r\n"
    "\r\n"
    "                      --------本手册编者\r\n"
    "                         于2009年7月15日";

}  // namespace data
