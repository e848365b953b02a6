#include "notices.h"

#include <array>

namespace game {

// Each rules text is its heading, one carriage return and no line feed, then its body. The texts
// are the design's, spelling and all: "čo najviac krát", "donekonečna", "sekudnu" and
// "obtiažnosť" stand as designed, not as the dictionary writes them.
const Notice& quitQuestion()
{
    static const Notice notice{"Si si istý, že chceš skončiť túto hru?", "Koniec?",
                               NoticeKind::Question};
    return notice;
}

const Notice& firstRulesNotice()
{
    static const Notice notice{
        "Pravidlá:\r"
        "V hre sa máš snažiť čo najviac krát kliknúť na bafík za čo dostávaš body, čiže máš získať "
        "čo najväčší počet bodov. Túto hru sa môžeš hrať až kým ťa prestane baviť, teda "
        "donekonečna.",
        "Pravidlá", NoticeKind::Information};
    return notice;
}

const Notice& secondRulesNotice()
{
    static const Notice notice{
        "A ešte niečo:\r"
        "Na to, aby si trafil bafík máš 1 sekudnu pri ľahkej obtiažnosti, ale postupne s väčšou "
        "obtiažnosťou sa tento čas skracuje. Dúfam, že ti je všetko jasné. Tak sa pusť do hrania! "
        "Enjoy!",
        "Ešte niečo", NoticeKind::Information};
    return notice;
}

const Notice& creditsNotice()
{
    static const Notice notice{"© Ján Vzorový, Kvak 2004", "© Kvak", NoticeKind::Information};
    return notice;
}

const Notice& webNotice()
{
    static const Notice notice{
        "Navštív stránky Kvak na adrese example.org, kde si môžeš stiahnuť ďalšie hry.",
        "example.org", NoticeKind::Information};
    return notice;
}

// "inforácie" is the design's own spelling.
const Notice& systemInfoMissingNotice()
{
    static const Notice notice{"Systémové inforácie nie sú teraz prístupné.", "System info",
                               NoticeKind::Plain};
    return notice;
}

std::span<const NoticeButton> buttons(NoticeKind kind)
{
    static constexpr std::array question{NoticeButton::Yes, NoticeButton::No};
    static constexpr std::array ok{NoticeButton::Ok};
    if (kind == NoticeKind::Question)
        return question;
    return ok;
}

NoticeButton escapeButton(NoticeKind kind)
{
    return kind == NoticeKind::Question ? NoticeButton::No : NoticeButton::Ok;
}

std::string_view caption(NoticeButton button)
{
    switch (button) {
    case NoticeButton::Ok: return "OK";
    case NoticeButton::Yes: return "&Áno";
    case NoticeButton::No: return "&Nie";
    }
    return "?";
}

} // namespace game
