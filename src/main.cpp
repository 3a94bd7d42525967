// Tarnik: the window on the data files of the working directory, or of the user's data folder.

#include "okno/Aplikace.h"
#include "okno/HlavniOkno.h"
#include "okno/ZpravyQt.h"
#include "platforma/Cisla.h"
#include "platforma/DatovaSlozka.h"
#include "platforma/Zpravy.h"

#include <QApplication>

#include <exception>

int main(int argc, char* argv[]) {
    QApplication aplikace(argc, argv);
    PripravAplikaci();
    const TDatovaSlozka slozka = PrejdiDoDatoveSlozky();
    TZpravyQt zpravy;
    try {
        TForm1 okno(zpravy, OddelovacZLocale(""));
        zpravy.NastavOkno(&okno);
        // A data file that failed has been reported; the program ends without showing the window.
        if (okno.PozadovanoUkonceni()) return 0;
        okno.show();
        if (const std::string zprava = ZpravaNeuplneSlozky(slozka); !zprava.empty())
            zpravy.MessageBox(zprava, "Složka dat", MB_ICONWARNING);
        QApplication::exec();
    } catch (const std::exception& chyba) {
        zpravy.MessageBox(chyba.what(), "Tarnik", MB_ICONERROR);
    }
    return 0;
}
