#pragma once
// The run state of the shared module: what windows hand to one another
// during a run (who is logged in, currencies and taxes in force, the payment
// schedule and labour lines of the document being edited, the column
// listing being printed, the layout line table, fonts).
// Nothing here is saved; a run starts with every value empty or zero.
//
// Counts and arrays: where a count travels with growable arrays, elements 1
// to the count hold the data and element 0 is never used; whoever writes
// the count sizes the arrays with it (dimensiona), and readers trust the
// count. Amounts are double in memory (32-bit floats lose cents).

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

namespace Basico {

// A font of a printed element or of the font chooser.
struct Tipo_Letra {
    QString Nombre;
    bool Negrita = false;
    bool Cursiva = false;
    bool Subrayada = false;
    double Tamano = 0;  // points

    bool operator==(const Tipo_Letra&) const = default;
};

// A labour line of the open document.
struct Linea_Obra {
    QString Nombre;
    QString Tecnico;
    double Horas = 0;
    double Precio = 0;  // per hour
    double Dto = 0;     // percent
    double Total = 0;
    bool operator==(const Linea_Obra&) const = default;
};

// One row of a column listing: Textos(1..15) one per column, 0 unused;
// Lineas is how many printed lines the row takes (at least 1).
struct Fila_Listado {
    std::array<QString, 16> Textos;
    int Lineas = 1;
};

// One value line of a document layout file and the section it lies in.
struct Linea_Configuracion {
    QString Texto;
    int Seccion = 0;
};

// Sizes a 1-based array for `cuenta` elements (element 0 unused), keeping
// what it holds, as a writer does together with the count.
template <class T>
void dimensiona(QList<T>& arreglo, int cuenta) {
    arreglo.resize(qMax(cuenta, 0) + 1);
}

// --- Logged-in user ---------------------------------------------------------
extern QString Usuario_Actual;
extern QString Perfil_Actual;  // ten "0"/"1"; empty grants everything

// --- Currencies ---------------------------------------------------------------
extern QString Nombre_Moneda1;
extern QString Nombre_Moneda2;
extern QString Moneda_Trabajo;  // "1" or "2"
extern double Cambio_Monedas;   // units of currency 1 per unit of currency 2
extern QString Simbolo_Moneda1;
extern QString Simbolo_Moneda2;
// The one rule for which currency a currency text names: currency 1 only
// when it reads as the number 1; any other text, the empty one included
// (Moneda_Trabajo before the currencies are read), is currency 2. Every
// reader of a pair of columns (TotalMon1/TotalMon2, PVPMon1/PVPMon2...)
// and every formatter decides with it, so none of them disagree.
bool esMoneda1(const QString& moneda);
bool trabajaEnMoneda1();  // esMoneda1(Moneda_Trabajo)
// The working currency's column of a pair: "TotalMon" gives "TotalMon1" or
// "TotalMon2".
QString columnaDeTrabajo(const QString& raiz);

// --- Taxes (impuestos.h loads them) ----------------------------------------------
extern std::array<QString, 3> Nombres_Impuestos;  // 1 and 2 used
extern std::array<double, 3> Tipos_Impuestos;     // percent, 1 and 2 used
extern double Retencion_IRPF;                     // percent, 0 = none

// --- Start-up switches -----------------------------------------------------------
extern std::array<quint8, 9> Valores_ConfGen;  // 1 to 5 filled from ConfGen.jpg

// --- Document being edited ---------------------------------------------------------
// The series of the open document. The document window sets it when it
// shows a document or a series is chosen; until then it is empty (the blank
// series), never a text of NUL characters.
extern QString Serie_Actual;

extern int Num_Venc;
extern QList<QString> Fechas_Venc;  // "dd/mm/yyyy"
extern QList<double> Importes_Venc;
extern int Num_Cobros;
extern QList<QString> Fechas_Cobro;  // "dd/mm/yyyy"
extern QList<QString> Bancos_Cobro;  // a bank of Bancos, or "Caja"
extern QList<double> Importes_Cobro;

extern int Num_Lineas_Obra;
extern QList<Linea_Obra> Lineas_Obra;
extern int Num_Tecnicos;
extern QList<QString> Nombres_Tecnicos;

// --- Column listing (listado_columnas.h prints it) ------------------------------------------
extern int Num_Columnas_Listado;                 // at most 11
extern std::array<QString, 16> Campos_Listado;   // column titles, 1..count
extern std::array<double, 16> Anchos_Listado;    // column widths in twips
extern int Num_Filas_Listado;                    // rows of the page being printed
extern QList<Fila_Listado> Filas_Listado;        // 1..Num_Filas_Listado
extern std::array<QString, 6> Etiquetas_Filtro;  // 1 to 5 used
extern std::array<QString, 6> Valores_Filtro;

// --- Layout line table ---------------------------------------------------------------------
extern QList<Linea_Configuracion> Lineas_Configuracion;  // by position, in file order
extern int Num_Lineas_Configuracion;
extern int Ultima_Seccion_Configuracion;

// --- Fonts -----------------------------------------------------------------------------------
extern Tipo_Letra Fuente_Elegida;
extern Tipo_Letra Letra_Impresion;
extern std::array<Tipo_Letra, 14> Letras_Ticket;  // 1 to 13 used

// Every variable above back to its value at program start (tests, and a
// new login in the same run).
void reiniciaEstado();

}  // namespace Basico
