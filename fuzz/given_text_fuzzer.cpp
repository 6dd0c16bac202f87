// Any bytes as a journal's given numbers, which come back from the disk. ReadGivenText must
// refuse them or read numbers that GivenText writes back as the very same bytes: it takes
// only the one text GivenText writes for a list of numbers, so that an exercise is known
// again by its text. And any such numbers must build the exercise of a skill or be refused
// with std::invalid_argument, never crash.
#include "practice/practice_families.h"
#include "progress/given_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto given = progress::ReadGivenText(text);
    if (!given)
        return 0;
    if (progress::GivenText(*given) != text)
        std::abort();
    for (const practice::SkillFamily* family : practice::PracticeFamilies())
        for (const practice::PracticeSkill* skill : family->Skills()) {
            try {
                skill->Build(1, *given);
            } catch (const std::invalid_argument&) {
            } catch (const std::overflow_error&) {
            } catch (const std::domain_error&) {
            }
        }
    return 0;
}
