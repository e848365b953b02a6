#include "notices.h"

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

} // namespace game
