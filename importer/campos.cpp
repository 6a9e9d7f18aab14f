/*
 * Reads field definitions from text records and keeps the pairing of those fields with numbered
 * columns. declaracionCampos describes a record, the ficheros reader applies it, and definicionDe
 * turns the result into a field list plus the remaining lines. Correspondencias is built from that
 * list and moves fields and columns between its free lists and its pairs. emparejados finally
 * writes the columns into a field list, which must keep the order of the one given to the
 * constructor, since pairs refer to fields by position.
 */
#include "importer/campos.h"

#include <QFileInfo>
#include <optional>

namespace vertula {

QString Campo_Definido::textoElemento() const {
    return esRequerido() ? Descripcion + QStringLiteral("(*)") : Descripcion;
}

ficheros::DeclaracionRegistros declaracionCampos(const QString& fichero) {
    ficheros::DeclaracionRegistros d;
    d.fichero = fichero;
    d.forma = ficheros::FormaRegistro::Lineas;
    d.finEnVacio = true;
    for (const char* campo : {"Nombre", "Descripcion"}) {
        ficheros::CampoRegistro c;
        c.campo = QString::fromUtf8(campo);
        c.defecto = QString();
        d.campos.append(c);
    }
    for (const char* campo : {"Tipo", "Modo", "Clave", "Requerido"}) {
        ficheros::CampoRegistro c;
        c.campo = QString::fromUtf8(campo);
        c.tipo = ficheros::TipoAjuste::Entero;
        c.defecto = 0;
        // The bounds are those of a signed 16-bit integer.
        c.minimo = -32768;
        c.maximo = 32767;
        d.campos.append(c);
    }
    return d;
}

Definicion_Campos definicionDe(const ficheros::LecturaRegistros& lectura) {
    Definicion_Campos d;
    for (const ficheros::RegistroLeido& r : lectura.registros) {
        const ficheros::ValoresAjustes& v = r.valores;
        Campo_Definido c;
        c.Nombre = v.texto(QStringLiteral("Nombre"));
        c.Descripcion = v.texto(QStringLiteral("Descripcion"));
        c.Tipo = v.entero(QStringLiteral("Tipo"));
        c.Modo = v.entero(QStringLiteral("Modo"));
        c.Clave = v.entero(QStringLiteral("Clave"));
        c.Requerido = v.entero(QStringLiteral("Requerido"));
        d.Campos.append(c);
    }
    d.Asignaciones = lectura.resto;
    return d;
}

Definicion_Campos leeDefinicion(const QByteArray& texto) {
    return definicionDe(ficheros::leeRegistrosDe(declaracionCampos(QStringLiteral("campos.txt")), texto));
}

Definicion_Campos leeDefinicionDe(const QString& ruta, ficheros::LecturaRegistros* lectura) {
    const ficheros::LecturaRegistros l = ficheros::leeRegistros(declaracionCampos(QFileInfo(ruta).fileName()), ruta);
    if (lectura)
        *lectura = l;
    return definicionDe(l);
}

// Splits at the first equals sign only, so "a = b=c" gives "a" and "b=c". A line without one gives
// no value, while an empty side is accepted.
std::optional<Asignacion> leeAsignacion(const QString& linea) {
    const qsizetype igual = linea.indexOf(u'=');
    if (igual < 0)
        return std::nullopt;
    return Asignacion{linea.left(igual).trimmed(), linea.mid(igual + 1).trimmed()};
}

QString Correspondencias::Pareja::textoColumna() const {
    return QStringLiteral("Col.%1").arg(columna);
}

Correspondencias::Correspondencias(const QList<Campo_Definido>& campos) {
    // The position stored is the index in the full list, counters included: with a counter second
    // of three fields, the two offered keep positions 0 and 2.
    for (int i = 0; i < campos.size(); ++i)
        if (!campos.at(i).esContador())
            m_campos.append({campos.at(i).textoElemento(), i});
    reinicia();
}

void Correspondencias::reinicia() {
    m_columnas.clear();
    for (int c = 1; c <= kColumnasEmparejables; ++c)
        m_columnas.append(c);
    m_parejas.clear();
}

// Both arguments index the lists of what is still free, not field positions or column numbers.
// They are checked before anything is taken, so a refusal changes nothing.
bool Correspondencias::anade(int elementoCampo, int elementoColumna) {
    if (elementoCampo < 0 || elementoCampo >= m_campos.size() || elementoColumna < 0 ||
        elementoColumna >= m_columnas.size())
        return false;
    const Elemento e = m_campos.takeAt(elementoCampo);
    m_parejas.append({e.posicion, e.texto, m_columnas.takeAt(elementoColumna)});
    return true;
}

bool Correspondencias::quita(int pareja) {
    if (pareja < 0 || pareja >= m_parejas.size())
        return false;
    const Pareja p = m_parejas.takeAt(pareja);
    // Field and column go back in ascending order: with positions 0 and 3 free, position 2 is
    // inserted between them.
    qsizetype i = 0;
    while (i < m_campos.size() && m_campos.at(i).posicion <= p.posicion)
        ++i;
    m_campos.insert(i, {p.textoCampo, p.posicion});
    qsizetype j = 0;
    while (j < m_columnas.size() && m_columnas.at(j) <= p.columna)
        ++j;
    m_columnas.insert(j, p.columna);
    return true;
}

// Only unpaired fields remain in m_campos, so the first one marked as required is reported; an
// empty result means none is left.
QString Correspondencias::avisoRequeridos() const {
    for (const Elemento& e : m_campos)
        if (e.texto.endsWith(QStringLiteral("(*)")))
            return kAvisoRequerido + e.texto;
    return {};
}

QList<Campo_Definido> Correspondencias::emparejados(QList<Campo_Definido> campos) const {
    // Earlier columns are wiped first, so -1 marks a field without a pair; paired ones count from
    // 1.
    for (Campo_Definido& c : campos)
        c.Columna = -1;
    for (const Pareja& p : m_parejas)
        if (p.posicion >= 0 && p.posicion < campos.size())
            campos[p.posicion].Columna = p.columna;
    return campos;
}

}  // namespace vertula
