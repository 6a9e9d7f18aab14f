#include "reports/existencias/minimos.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_catalogo.h"
#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"
#include "platform/vb/numeros.h"

namespace minimos {

namespace {

QString numero(const db::Cursor& k, int i) { return k.esNulo(i) ? QString() : vb::CStr(k.real(i)); }

}  // namespace

Lista lista(db::Base& ventas) {
    Lista l;
    // The condition of the partial index that holds these rows alone.
    const bool ok = ventas.paraCada(
        QStringLiteral("SELECT CBarras, Concepto, Proveedor, Existencias, E_Minimas FROM Arts WHERE ") +
            esquema::kBajoMinimos + QStringLiteral(" ORDER BY Proveedor, CBarras"),
        {}, [&](const db::Cursor& k) {
            l.filas.append({k.texto(0), k.texto(1), k.texto(2), numero(k, 3), numero(k, 4)});
        });
    if (!ok) {
        l.filas.clear();
        l.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo leer la lista de artículos bajo mínimos"));
    }
    return l;
}

Lista lista() {
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta()) {
        Lista l;
        l.resultado = db::Resultado::de(v, QStringLiteral("No se pudo abrir Ventas.mdb"));
        return l;
    }
    return lista(v);
}

bool ofreceAlInicio() {
    const QString ruta = Basico::rutaExistente(kFichero);
    if (!ficheros::existe(ruta))
        return true;
    bool ok = false;
    const QString texto = ficheros::leeTexto(ruta, &ok);
    if (!ok)
        return false;
    const QString primera = texto.section(u'\n', 0, 0).trimmed();
    return vb::IsNumeric(primera) && vb::Val(primera) == 1;
}

bool guardaOferta(bool ofrecer) {
    return ficheros::escribeTexto(Basico::rutaExistente(kFichero), ofrecer ? QStringLiteral("1\r\n")
                                                                           : QStringLiteral("0\r\n"));
}

Apertura apertura(bool forzada, bool ofrecida, const std::function<bool()>& vacia) {
    if (forzada)
        return {true, ofrecida};
    if (!ofrecida)
        return {};
    return {!vacia(), true};
}

}  // namespace minimos
