#pragma once
// Reads a settings file item by item, as the old programs' sequential
// input did. The whole file is read when the reader is made (UTF-8, or
// Windows-1252 when the bytes are not UTF-8; the name is found case aside).
//
// An item (leeTexto and the typed reads):
// - blanks (spaces, tabs) before it are skipped;
// - an item that starts with a double quote runs to the next double quote,
//   line breaks included; what follows the closing quote up to the next
//   comma or line end is dropped;
// - any other item ends at a comma or at the end of the line, and loses its
//   trailing blanks, so a text with a comma is cut there: "Pérez, Juan" is
//   two items, "Pérez" and "Juan";
// - the comma or line end (CR LF, LF or CR) after an item is consumed; an
//   empty line is one empty item.
// leeLinea reads the rest of the current line whole, without its line end.
// Reading at the end of the file gives "" or 0 and sets pasadoDelFin(): the
// old runtime stopped there with an error, which its callers skipped.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ficheros {

class LectorAjustes {
public:
    // A missing or unreadable file gives a reader at its end (abierto() false).
    explicit LectorAjustes(const QString& ruta);
    // A reader of a text already in memory.
    static LectorAjustes deTexto(const QString& texto);

    bool abierto() const { return m_abierto; }
    // End of file: nothing left to read.
    bool fin() const { return m_pos >= m_texto.size(); }
    bool pasadoDelFin() const { return m_pasado; }

    QString leeTexto();
    // The item's numeric value (see vb::Val): the leading number, "." as the
    // decimal point. *esNumero is false when a non-empty item does not
    // start with a number (the old runtime stopped with a type error there,
    // and callers that care keep their old value); an empty item is 0.
    // "#TRUE#" and "#FALSE#" read -1 and 0.
    double leeNumero(bool* esNumero = nullptr);
    // A whole number, the value rounded half to even; out of the 16-bit
    // range it is 0 and *esNumero false.
    int leeEntero(bool* esNumero = nullptr);
    // "#TRUE#"/"#FALSE#", else a non-zero number, "True" or "Verdadero".
    bool leeLogico();
    // "#yyyy-mm-dd#" or "#yyyy-mm-dd hh:mm:ss#", else as vb::CDate reads it.
    QDateTime leeFecha(bool* esFecha = nullptr);
    QString leeLinea();

    // Every item left, or every line left.
    QStringList leeTextosHastaFin();
    QStringList leeLineasHastaFin();

private:
    LectorAjustes() = default;
    bool finDeLinea(qsizetype i) const;
    void saltaFinDeLinea();

    QString m_texto;
    qsizetype m_pos = 0;
    bool m_abierto = false;
    bool m_pasado = false;
};

}  // namespace ficheros
