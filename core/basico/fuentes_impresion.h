#pragma once
// Fonts and colours of the printed elements of a document kind and series:
// the file "tlConfImp" & kind & series & ".ini" of the current folder (the
// data folder), one record of seven lines per entry: the entry's text, the
// family, the size, bold, italic and underline ("1"/"0"), and the colour as
// text (decimal digits, or "&H" and hexadecimal digits; red + 256 green +
// 65536 blue). Section markers ("---- Datos cliente ---...") are entries
// too. The window (frmFuentes) writes it; a print run reads it once, at its
// start (Fuentes), so a change saved meanwhile applies to the next run. A size beyond
// single precision or that is no number reads 10, a flag that is no number
// off, each named by the window's read; a file that is not a plain file
// reads as none and is never replaced.

#include "core/basico/estado.h"
#include "platform/files/declaracion_ajustes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace fuentesImpresion {

// A font of the file and the colour line as it is stored.
struct Letra_Elemento {
    QString Nombre = QStringLiteral("Arial");
    bool Negrita = false;
    bool Cursiva = false;
    bool Subrayada = false;
    double Tamano = 10;
    QString Color = QStringLiteral("000000");

    Basico::Tipo_Letra tipo() const { return {Nombre, Negrita, Cursiva, Subrayada, Tamano}; }
    bool operator==(const Letra_Elemento&) const = default;
};

struct Entrada {
    QString texto;
    Letra_Elemento letra;

    bool operator==(const Entrada&) const = default;
};

// At most this many entries are read from a file.
inline constexpr int kMaximoEntradas = 100;
inline constexpr int kLineasRegistro = 7;

// The 66 built-in entry texts, markers included, in file order.
const QStringList& textosEntradas();
bool esMarcador(const QString& texto);

// The 66 entries with the window's defaults.
QList<Entrada> Valores_Iniciales();

// The file of a kind and series; "" when either would not make a plain file
// name (a separator, "..", a character no file name holds). The blank
// series is allowed.
QString nombreFichero(const QString& Formulario, const QString& Serie);
// "tl" & the layout file's name, "" when that name is no plain file name.
QString nombreDeConfiguracion(const QString& Fichero_Entrada);

// The entries of a file (by bare name, current folder); with no file, the
// built-in entries. Records after the hundredth are left out; the missing
// lines of a last record cut short keep the default values.
// `leida` gets how the file was read (its messages).
QList<Entrada> Lee_Fuentes(const QString& fichero, bool* existia = nullptr,
                           ficheros::LecturaAjustes* leida = nullptr);
// Writes every entry in order (7 lines each); false when it could not be
// written, or when `leida`, the read the entries came from, failed, and
// then the old file stays as it was.
bool Graba_Fuentes(const QString& fichero, const QList<Entrada>& entradas,
                   const ficheros::LecturaAjustes* leida = nullptr);

// A colour text as a number: decimal digits or "&H" hexadecimal; nothing
// when it is no number.
std::optional<qint64> colorDeTexto(const QString& texto);

// The fonts of one kind and series as a print run uses them: the file read
// once, then asked for every element.
class Fuentes {
public:
    Fuentes(const QString& Formulario, const QString& Serie);

    // The font of one element for printing, from the file or, with no file,
    // the printing defaults. Also left in Basico::Letra_Impresion.
    Basico::Tipo_Letra letra(QString& Color, const QString& Seccion, const QString& Elemento) const;
    // Puts that font and colour on the printer (impresion::impresora()),
    // with transparent text. A value the printer refuses leaves Arial, 8
    // points or black in its place.
    void fija(const QString& Seccion, const QString& Elemento) const;

private:
    bool m_hay = false;
    QList<Entrada> m_entradas;
};

// One element's font and colour, the file read for it alone (Fuentes::letra).
Basico::Tipo_Letra Devuelve_Letra_Impresion(QString& Color, const QString& Seccion, const QString& Elemento,
                                             const QString& Formulario, const QString& Serie);
// The same put on the printer (Fuentes::fija).
void Fija_Letra_Impresion(const QString& Seccion, const QString& Elemento, const QString& Formulario,
                          const QString& Serie);

}  // namespace fuentesImpresion
