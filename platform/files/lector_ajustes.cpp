/*
 * Turns the text of a file, or one passed in, into a run of typed values by moving one position
 * forward through it. The number, logical and date reads each take one item through leeTexto and
 * convert it, so an item is consumed even when its conversion fails. Whole-line reads share that
 * same position, so callers must ask for values in the order they were written.
 */
#include "platform/files/lector_ajustes.h"

#include "platform/files/ficheros.h"
#include "platform/vb/fechas.h"
#include "platform/vb/numeros.h"

#include <cmath>

namespace ficheros {

namespace {

bool esBlanco(QChar c) {
    return c == u' ' || c == u'\t';
}

// Whether a text starts with a number as Val reads it.
bool empiezaPorNumero(const QString& texto) {
    // Blanks and line feeds are dropped first, so "- 5" counts as a number.
    QString s;
    for (QChar c : texto)
        if (!esBlanco(c) && c != u'\n')
            s.append(c);
    qsizetype i = 0;
    if (s.startsWith(u'&')) {
        const bool conLetra = s.size() > 1 && QStringLiteral("hHoO").contains(s.at(1));
        // Index of the first digit: 2 for "&H1F", 1 for "&17", which is taken as octal.
        const qsizetype d = conLetra ? 2 : 1;
        const bool hex = conLetra && (s.at(1) == u'h' || s.at(1) == u'H');
        if (d >= s.size())
            return false;
        const QChar c = s.at(d);
        return hex ? QStringLiteral("0123456789abcdefABCDEF").contains(c) : (c >= u'0' && c <= u'7');
    }
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        ++i;
    if (i < s.size() && s.at(i) == u'.')
        ++i;
    // isDigit also accepts digits of other scripts, hence the ASCII limit. "-.5" and "12abc" pass;
    // "-" and "." do not.
    return i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128;
}

}  // namespace

LectorAjustes::LectorAjustes(const QString& ruta) {
    bool ok = false;
    // The namespace is needed here: the member leeTexto would hide the function.
    m_texto = ficheros::leeTexto(ruta, &ok);
    m_abierto = ok;
    if (!ok)
        m_texto.clear();
}

LectorAjustes LectorAjustes::deTexto(const QString& texto) {
    LectorAjustes r;
    r.m_texto = texto;
    r.m_abierto = true;
    return r;
}

bool LectorAjustes::finDeLinea(qsizetype i) const {
    return i < m_texto.size() && (m_texto.at(i) == u'\r' || m_texto.at(i) == u'\n');
}

// Takes one line end at most, CR LF counting as one, so a following empty line still yields its
// own empty item.
void LectorAjustes::saltaFinDeLinea() {
    if (m_pos < m_texto.size() && m_texto.at(m_pos) == u'\r')
        ++m_pos;
    if (m_pos < m_texto.size() && m_texto.at(m_pos) == u'\n')
        ++m_pos;
}

QString LectorAjustes::leeTexto() {
    if (fin()) {
        m_pasado = true;
        return QString();
    }
    while (m_pos < m_texto.size() && esBlanco(m_texto.at(m_pos)))
        ++m_pos;
    QString item;
    if (m_pos < m_texto.size() && m_texto.at(m_pos) == u'"') {
        const qsizetype cierre = m_texto.indexOf(u'"', m_pos + 1);
        const qsizetype hasta = cierre < 0 ? m_texto.size() : cierre;
        item = m_texto.mid(m_pos + 1, hasta - m_pos - 1);
        // Without a closing quote the item takes all the remaining text and the reader is at its
        // end.
        m_pos = cierre < 0 ? hasta : hasta + 1;
        // Anything after the closing quote up to the delimiter is dropped.
        while (m_pos < m_texto.size() && m_texto.at(m_pos) != u',' && !finDeLinea(m_pos))
            ++m_pos;
    } else {
        const qsizetype inicio = m_pos;
        while (m_pos < m_texto.size() && m_texto.at(m_pos) != u',' && !finDeLinea(m_pos))
            ++m_pos;
        item = m_texto.mid(inicio, m_pos - inicio);
        qsizetype n = item.size();
        while (n > 0 && esBlanco(item.at(n - 1)))
            --n;
        item.truncate(n);
    }
    // Only one delimiter is taken: "1," before a line end gives "1" and then an empty item, but at
    // the end of the text just "1".
    if (m_pos < m_texto.size() && m_texto.at(m_pos) == u',')
        ++m_pos;
    else
        saltaFinDeLinea();
    return item;
}

double LectorAjustes::leeNumero(bool* esNumero) {
    const QString item = leeTexto();
    bool bien = true;
    double valor = 0;
    if (item.compare(u"#TRUE#", Qt::CaseInsensitive) == 0) {
        valor = -1;
    } else if (item.compare(u"#FALSE#", Qt::CaseInsensitive) == 0) {
        valor = 0;
    } else if (!item.isEmpty()) {
        bien = empiezaPorNumero(item);
        valor = vb::Val(item);
    }
    if (esNumero)
        *esNumero = bien;
    return valor;
}

int LectorAjustes::leeEntero(bool* esNumero) {
    bool bien = false;
    const double valor = leeNumero(&bien);
    bool cabe = false;
    const int r = vb::CInt(valor, &cabe);
    if (esNumero)
        *esNumero = bien && cabe;
    // A value out of range is left to CInt's result; the local flag makes this work when the
    // caller passes no esNumero.
    return bien ? r : 0;
}

bool LectorAjustes::leeLogico() {
    const QString item = leeTexto();
    if (item.compare(u"#TRUE#", Qt::CaseInsensitive) == 0 || item.compare(u"True", Qt::CaseInsensitive) == 0 ||
        item.compare(u"Verdadero", Qt::CaseInsensitive) == 0)
        return true;
    return empiezaPorNumero(item) && vb::Val(item) != 0;
}

QDateTime LectorAjustes::leeFecha(bool* esFecha) {
    QString item = leeTexto();
    // The size check keeps a lone "#", which both starts and ends with the mark, from being
    // stripped.
    if (item.size() >= 2 && item.startsWith(u'#') && item.endsWith(u'#'))
        item = item.mid(1, item.size() - 2);
    return vb::CDate(item, esFecha);
}

// After an item that ended at a comma this gives the rest of that line; after one that ended its
// line, the next line.
QString LectorAjustes::leeLinea() {
    if (fin()) {
        m_pasado = true;
        return QString();
    }
    const qsizetype inicio = m_pos;
    while (m_pos < m_texto.size() && !finDeLinea(m_pos))
        ++m_pos;
    const QString linea = m_texto.mid(inicio, m_pos - inicio);
    saltaFinDeLinea();
    return linea;
}

QStringList LectorAjustes::leeTextosHastaFin() {
    QStringList r;
    // Each read moves forward at least one character, so the loop ends, and testing fin() first
    // leaves pasadoDelFin() unchanged.
    while (!fin())
        r << leeTexto();
    return r;
}

QStringList LectorAjustes::leeLineasHastaFin() {
    QStringList r;
    while (!fin())
        r << leeLinea();
    return r;
}

}  // namespace ficheros
