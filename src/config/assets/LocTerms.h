#pragma once

#include <string>

namespace Lumora
{

// The fixed terms the system itself shows, each in the current language, asked afresh at every
// read so a change of language shows at once.
class LocTerms
{
public:
    static std::string Collect_Button_SeasonPass();
    static std::string Collect_Movie_A();
    static std::string Collect_Movie_B();
    static std::string Collect_Movie_C();
    static std::string Collect_Movie_S();
    static std::string Common_Att_Fee();
    static std::string Common_Button_Cancel();
    static std::string Common_Button_Completed();
    static std::string Common_Button_Confirm();
    static std::string Common_Button_Receive();
    static std::string Common_Tips_NoDiamonds();
    static std::string Common_Tips_PurchaseSuccessfully();
    static std::string Film_Locked_Des();
    static std::string Movie_Moment_Tips_Recover();
    static std::string Movie_Moment_Tips_Theater();
    static std::string SeasonPass_Max();
    static std::string Shop_Manager_Tips_Income_1();
    static std::string Shop_Manager_Tips_Income_2();
    static std::string Shop_Manager_Tips_Offline_1();
    static std::string Shop_Manager_Tips_Offline_2();
    static std::string Shop_Vip_Button_Obtain();
    static std::string SignIn_Txt_OnLine_Des();
    static std::string SignIn_Txt_OnLine_Des2();
    static std::string Task_Txt_TaskCD();

private:
    static std::string Translate(const char* term);
};

} // namespace Lumora
