#pragma once
// What the layout tests share: a data folder with the shipped model and
// initial layouts, and line tables made from the model with a chosen
// number of company and acceptance text lines.

#include "documents/diseno/fichero_diseno.h"
#include "documents/diseno/formas_diseno.h"
#include "tests/core/datos_prueba.h"

#include <QFile>

namespace prueba {

inline QString modeloEnviado() {
    QFile f(fuente(QStringLiteral("share/ModeloConfImp.ini")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The model with n company lines ("E1".."En") and m acceptance lines.
inline diseno::LineasDiseno tablaCon(int n, int m) {
    QStringList empresa, conformidad;
    for (int i = 1; i <= n; ++i)
        empresa.append(QStringLiteral("E%1").arg(i));
    for (int i = 1; i <= m; ++i)
        conformidad.append(QStringLiteral("C%1").arg(i));
    return diseno::LineasDiseno::deTexto(modeloEnviado())
        .reconstruida(empresa.join(QStringLiteral("\r\n")), conformidad.join(QStringLiteral("\r\n")));
}

inline QByteArray leeDatos(const QString& nombre) {
    QFile f(ruta(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Disenos : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        for (const char* f : {"ModeloConfImp.ini", "ConfImp.ini"})
            ASSERT_TRUE(QFile::copy(fuente(QStringLiteral("share/") + QLatin1String(f)), ruta(QLatin1String(f))));
    }
    // Writes a layout file of the data folder from a table.
    static void escribeTabla(const QString& nombre, const diseno::LineasDiseno& t) {
        ASSERT_TRUE(escribeFichero(nombre, t.aTexto(t.texto(t.Num_Lineas_Configuracion())).toUtf8()));
    }
};

}  // namespace prueba
