#pragma once
// A label configuration: the nine files of number n in the data folder
// (n.eti, nt.eti, nrt.eti, ntxt.eti, nlogo.eti, nrt_2.eti, ntxt_2.eti,
// nlogo_2.eti, nDbl.eti) as one plain struct. The designer edits it, the
// printing reads it once per run; the getters below give each value as the
// old reader did, defaults included.
//
// Reading: each file by its declaration (ficheros::leeAjustes), every
// number the leading one of its line with "," or "." as the decimal point
// ("63,5" is 63.5); whole values rounded half to even; a flag is set only
// when its line reads exactly 1. A missing file, or a missing line, gives
// its defaults; a sheet file that ends after line 17 has no second face. A
// line that is no number or is out of its box's range keeps its default
// and gives a message naming the file and the line; so does a file that is
// not a plain file. The logo files are read by the logo dialog's own
// declaration (tickets::declaracionLogo). Writing: the seven
// files the designer owns, each whole or not at all, numbers with "."; the
// two logo files belong to the logo dialog and are never written here.

#include "reports/etiquetas/hoja_etiquetas.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace etiquetas {

// The range of a designer's number box, and of its line in the files.
struct Intervalo {
    double minimo;
    double maximo;
};
inline constexpr Intervalo kFilasColumnas{1, 1000};
inline constexpr Intervalo kMedidaEtiqueta{1, 1000};  // label width and height, mm
inline constexpr Intervalo kMargenHoja{0, 1000};      // mm
inline constexpr Intervalo kCajaNumero{-32768, 32767};  // every other number box

// "El valor de «Nº filas» ha de ser un número entre 1 y 1000."
QString avisoFueraDeIntervalo(const QString& caja, Intervalo i);

// The names of configuration n (n as handed, the trimmed number line).
struct Ficheros {
    QString Fichero, FicheroT, FicheroR, FicheroTXT, FicheroLogo, FicheroR2, FicheroTXT2, FicheroLogo2,
        FicheroDobles;
    QStringList todos() const;  // the nine, in this order
};
Ficheros Inicializa_Ficheros(const QString& n);

struct Logo {
    QString fichero;  // line 1 as written; empty: no logo
    double horizontal = 0, ancho = 0, vertical = 0, alto = 0;
    bool existe = false;  // the logo file is there
};

struct Cara {
    // Sheet and items file.
    bool barras = false;
    double hBarras = 0, vBarras = 0, anchoBarras = 0, altoBarras = 0;
    bool pvp = false;
    double hPvp = 0, vPvp = 0;
    bool concepto = false;
    double hConcepto = 0, vConcepto = 0;
    // Font file.
    int tamanoConcepto = 8;
    bool negritaConcepto = false;
    int tamanoPvp = 8;
    bool negritaPvp = false;
    // Supplier reference file.
    int hReferencia = 5, vReferencia = 24, tamanoReferencia = 8;
    bool negritaReferencia = false, imprimeReferencia = false;
    // Free text file.
    QString texto = QStringLiteral("Nombre empresa");
    int hTexto = 15, vTexto = 24, tamanoTexto = 8;
    bool negritaTexto = false;
    Logo logo;
};

struct Configuracion {
    QString numero;
    Ficheros ficheros;
    bool existeHoja = false;  // n.eti was there
    int filas = 0, columnas = 0;
    double margenSuperior = 0, margenLateral = 0, ancho = 0, alto = 0;
    std::array<Cara, 2> caras;
    bool doble = false;
    // One per line that is no number or out of range, or file that could
    // not be read ("El fichero 3.eti, línea 1 (Nº filas): ..."). Such a
    // configuration is not printed.
    QStringList avisos;

    hojaEtiquetas::Hoja hoja() const { return {filas, columnas, margenSuperior, margenLateral, ancho, alto}; }

    // The getters, by their old names.
    bool Es_Etiqueta_Doble() const { return doble; }
    QString Devuelve_Texto_Libre() const { return caras[0].texto; }
    QString Devuelve_Texto_Libre2() const { return caras[1].texto; }
    int Devuelve_Inicio_Horizontal_Texto() const { return caras[0].hTexto; }
    int Devuelve_Inicio_Horizontal_Texto2() const { return caras[1].hTexto; }
    int Devuelve_Inicio_Vertical_Texto() const { return caras[0].vTexto; }
    int Devuelve_Inicio_Vertical_Texto2() const { return caras[1].vTexto; }
    int Devuelve_Tamano_Texto() const { return caras[0].tamanoTexto; }
    int Devuelve_Tamano_Texto2() const { return caras[1].tamanoTexto; }
    bool Devuelve_Negrita_Texto() const { return caras[0].negritaTexto; }
    bool Devuelve_Negrita_Texto2() const { return caras[1].negritaTexto; }
    bool Devuelve_Impresion_Referencia() const { return caras[0].imprimeReferencia; }
    bool Devuelve_Impresion_Referencia2() const { return caras[1].imprimeReferencia; }
    int Devuelve_Inicio_Horizontal_Referencia() const { return caras[0].hReferencia; }
    int Devuelve_Inicio_Horizontal_Referencia2() const { return caras[1].hReferencia; }
    int Devuelve_Inicio_Vertical_Referencia() const { return caras[0].vReferencia; }
    int Devuelve_Inicio_Vertical_Referencia2() const { return caras[1].vReferencia; }
    int Devuelve_Tamano_Referencia() const { return caras[0].tamanoReferencia; }
    int Devuelve_Tamano_Referencia2() const { return caras[1].tamanoReferencia; }
    bool Devuelve_Negrita_Referencia() const { return caras[0].negritaReferencia; }
    bool Devuelve_Negrita_Referencia2() const { return caras[1].negritaReferencia; }
    int Devuelve_Tamano_PVP() const { return caras[0].tamanoPvp; }
    int Devuelve_Tamano_PVP2() const { return caras[1].tamanoPvp; }
    int Devuelve_Tamano_Concepto() const { return caras[0].tamanoConcepto; }
    int Devuelve_Tamano_Concepto2() const { return caras[1].tamanoConcepto; }
    bool Devuelve_Negrita_PVP() const { return caras[0].negritaPvp; }
    bool Devuelve_Negrita_PVP2() const { return caras[1].negritaPvp; }
    bool Devuelve_Negrita_Concepto() const { return caras[0].negritaConcepto; }
    bool Devuelve_Negrita_Concepto2() const { return caras[1].negritaConcepto; }
};

// Reads configuration n from the data folder (missing files: defaults).
Configuracion carga(const QString& n);

// Writes the seven files of the designer as one: all seven are replaced,
// or, when one cannot be written, every one is left as it was. Nothing is
// written when the data folder takes no new file. The name of the file
// that failed, or nothing when all seven were written. One that is not a
// plain file (a FIFO, a device, a folder, a link to one or to nothing) is
// never replaced: nothing is written and `motivo` says why.
std::optional<QString> guarda(const Configuracion& c, QString* motivo = nullptr);

// "Configuración de etiquetas «Precios»: ", put before a message about a
// configuration's files: the shop knows it by its name in lstEti.txt, not by
// the number its files are named after.
QString deConfiguracion(const QString& nombre);

// The message for a file that could not be written; `motivo`, when given,
// is the refusal guarda gave.
QString avisoEscritura(const QString& fichero, const QString& motivo = {});

// The boxes the lines of a sheet file (n.eti) hold, in file order: the
// messages name a line by its box.
QStringList camposHoja();

// The number of a line: vb::ValTecleado. A whole one: rounded half to
// even, `defecto` outside the 16-bit range. A flag: exactly 1.
double numeroLinea(const QString& linea);
int enteroLinea(const QString& linea, int defecto);
bool banderaLinea(const QString& linea);

}  // namespace etiquetas
