#pragma once
// A small motif for the writer tests: two wave areas (one with own settings), a snow area, a
// bubble area whose own record is empty, a barrier with own settings and a one-point path.

#include "settings/motif/MotifDocument.h"

namespace tidepane::testing {

inline MotifDocument SampleDocument() {
    clsSettingsMotive motive;
    const char* points[] = {"-20,40;300,40;300,200;-20,200", "0,0;100,0;50,80", "10,10;20,20;30,10",
                            "1,1;50,1;25,25", "5,5;60,5;60,60"};
    const char* effects[] = {"Ripple", "Ripple", "Snow", "Bubble", "Delete"};
    for (int i = 0; i < 5; ++i) {
        motive.m_PathPoints[i].SetPathPointString(points[i]);
        motive.m_PathPoints[i].Effect = effects[i];
    }
    motive.m_PathPoints[6].SetPathPointString("7,7");  // a single point is no outline
    motive.m_PathesSettings["0"] = clsRippleSetting{40, 2, 1, 8, 3, 50};
    motive.m_PathesSettings["3"] = clsBubbleSetting{};
    motive.m_PathesSettings["4"] = clsDeleteSetting{false, true, false, true, false, true};
    motive.m_Framerate = 20;
    clssettingsMotiveText texts;
    texts.m_Textline1 = {"Lake", "Verdana", 18, true, false, true, false, 255};
    texts.m_TextSettings["0"] = clsTextSetting{10, 200, 2, 15, false, 1, 2, 3, 4};
    texts.m_TextSettings["1"] = clsTextSetting{};
    MotifDocument document = MotifDocumentOf(motive, texts);
    document.Snow = {1, 800, 3, 5, 100, 250};
    return document;
}

}  // namespace tidepane::testing
