#pragma once
// What the format readers of lector.cpp share: the first sheet as it is
// read, bounded by what a workbook may cost (paquete.h), the bounds of a
// cell's text, the walking of an XML part's elements, and each format's
// reader (lector_xlsx.cpp, lector_ods.cpp, lector_xls.cpp). Each reader
// throws ErrorLibro at what stops it.

#include "platform/spreadsheet/libro.h"
#include "platform/spreadsheet/paquete.h"
#include "platform/spreadsheet/xml_parte.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hoja::lectura {

// The first sheet as it is read: only the cells holding a value, so that
// what a sheet costs is what it holds, whatever columns or repetitions it
// names; checked against the workbook bounds before anything grows.
class Hoja {
public:
    // A value at (fila, col), from 0, given `columnas` times to the right
    // and `filas` times down (the repetitions of an .ods sheet).
    void pon(long long fila, long long col, const Celda& valor, long long columnas = 1, long long filas = 1);

    // A cell holding the shared text of that number, put in its place once
    // the texts are read (resuelveCompartidos).
    void ponCompartido(int fila, int col, qlonglong texto);

    // The shared texts in their cells; a number the texts do not reach is
    // damage, not an empty cell.
    void resuelveCompartidos(const std::vector<QString>& textos, const QString& parte);

    // Texts of that many characters more held for the sheet (the shared
    // ones), against the bound of all a workbook's texts.
    void cuentaTexto(qint64 caracteres);

    // The rows, each up to its last value; a later value of a cell replaces
    // an earlier one.
    std::vector<Fila> filas() const;

private:
    struct Entrada {
        int fila, col;
        Celda valor;
    };
    std::vector<Entrada> m_celdas;
    std::vector<std::pair<size_t, qlonglong>> m_compartidos;  // entry, shared text
    qint64 m_texto = 0;  // characters of the texts held
};

// Texts of `caracteres` in all past kMaxTextoLibro stop the reading.
void limitaTextoLibro(qint64 caracteres);
// The characters of some texts together.
qint64 caracteresDe(const std::vector<QString>& textos);

// (6, 1) as "B7".
QString nombreCelda(int fila, int col);

QString textoDia(const QDate& d);

// Which number formats (by their id and, for a custom one, its code) show
// a date: the built-in 14-17 and 22 (the day, month and year forms, 22
// with the time) and the East Asian 27-36 and 50-58; a custom one that
// holds a day or year code, or a month code with no time code beside it
// ("mm:ss" is minutes).
bool esFormatoFecha(int id, const QString& codigo);
// Which show a time of day and no date: the built-in 18-21 and 45-47, a
// custom one with an hour or second code and no date.
bool esFormatoHora(int id, const QString& codigo);
// A date cell's serial number as the day it shows, "dd/mm/yyyy"; empty
// when the number is no day a sheet holds. The day of the fraction is
// kept, its time left out, as the .ods and .xls readers give a date.
QString textoFecha(double serie, bool desde1904);

// A cell's text past kMaxTextoCelda stops the reading.
void limitaTexto(const QString& t);
// The same bound on a text still in UTF-8, as it grows.
void limitaBytes(const std::string& t);

QString texto(std::string_view v);
QByteArrayView bytes(std::string_view v);
// A number's text read as QByteArrayView::toDouble reads it: the same
// value, bit for bit, and the same refusals. The plain forms a sheet
// writes ("-12.5", "3E-2") are read without Qt's locale machinery, which
// took a tenth of a long sheet's reading; any other text goes to Qt.
double numero(std::string_view v, bool* ok);
// A whole number's text as QByteArrayView::toLongLong reads it, likewise.
qlonglong entero(std::string_view v, bool* ok);

// Past the current element and every element inside it.
void salta(Xml& x);
// The characters of the current element and of every element inside it.
void anadeTextoDe(Xml& x, std::string& t);

// Each format's first sheet into `hoja`.
bool esXlsx(Paquete& p);
void leeXlsx(Paquete& p, Hoja& hoja);
void leeOds(Paquete& p, Hoja& hoja);
// An .xls: a compound file, or the records of Excel 4 or older, which
// leeXls refuses with the reason.
bool esXls(const QByteArray& contenido);
void leeXls(const QByteArray& contenido, Hoja& hoja);

}  // namespace hoja::lectura
