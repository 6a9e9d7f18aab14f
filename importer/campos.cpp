#include "importer/campos.h"

#include "importer/lineas.h"

#include <optional>

namespace vertula {

QString Campo_Definido::textoElemento() const {
    return esRequerido() ? Descripcion + QStringLiteral("(*)") : Descripcion;
}

Definicion_Campos leeDefinicion(const QStringList& lineas) {
    Definicion_Campos d;
    auto linea = [&](qsizetype i) { return i < lineas.size() ? lineas.at(i) : QString(); };
    qsizetype i = 0;
    bool fin = false;
    while (i < lineas.size()) {
        Campo_Definido c;
        c.Nombre = linea(i);
        c.Descripcion = linea(i + 1);
        c.Tipo = enteroDeLinea(linea(i + 2));
        c.Modo = enteroDeLinea(linea(i + 3));
        c.Clave = enteroDeLinea(linea(i + 4));
        c.Requerido = enteroDeLinea(linea(i + 5));
        i += 6;
        if (c.Nombre.isEmpty()) {
            fin = true;
            break;
        }
        d.Campos.append(c);
    }
    if (fin)
        for (; i < lineas.size(); ++i)
            d.Asignaciones.append(lineas.at(i));
    return d;
}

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

QString Correspondencias::avisoRequeridos() const {
    for (const Elemento& e : m_campos)
        if (e.texto.endsWith(QStringLiteral("(*)")))
            return kAvisoRequerido + e.texto;
    return {};
}

QList<Campo_Definido> Correspondencias::emparejados(QList<Campo_Definido> campos) const {
    for (Campo_Definido& c : campos)
        c.Columna = -1;
    for (const Pareja& p : m_parejas)
        if (p.posicion >= 0 && p.posicion < campos.size())
            campos[p.posicion].Columna = p.columna;
    return campos;
}

}  // namespace vertula
