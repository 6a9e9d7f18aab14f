#pragma once
// "Localización de Artículos": the article locator, the first user of the
// generic locator window (core/dialogos/localizador_ventana.h) with the
// article description (localizador_articulos.h). Its own additions: the
// option "Mostrar &PVP" (the till price with taxes instead of the sale
// price without them, in the working currency) and "Mostrar referencia
// proveedor" (the supplier reference instead of the supplier), both kept in
// their settings files when the window closes; the code and concept boxes
// suggest from Arts as the user types; and the dark red notice the document
// window shows when a typed concept matches more than one article.
//
// Openings (Orden, iMision): the menu, the button bar, the ribbon and the
// start-up assistant browse ("Concepto", 0); the article listing commands
// browse without delete and open-card buttons; the document window, the
// technicians' material windows and the stock query windows open it with
// their mission and pass themselves as the receiver of the choice.

#include "core/dialogos/localizador_ventana.h"
#include "masters/articulos/localizador_articulos.h"

class QCheckBox;
class QLabel;

class frmLocArts : public localizador::Ventana {
    Q_OBJECT
public:
    explicit frmLocArts(QWidget* padre = nullptr);
    ~frmLocArts() override;

    // The single instance, opened for browsing (the menu and button bar).
    static void Abre();
    // The single instance for an article listing: that order, browsing,
    // without the delete and open-card buttons.
    static void Listado(const QString& orden);
    // The single instance, opened with an order and a mission.
    static frmLocArts& Entrar(const QString& orden, int mision, localizador::Receptor* receptor = nullptr);

    QCheckBox* Check2() const { return m_check2; }
    QCheckBox* chReferencia() const { return m_chReferencia; }
    QLabel* Label2() const { return m_label2; }

protected:
    QList<localizador::Columna> columnasBusqueda() const override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QCheckBox* m_check2 = nullptr;
    QCheckBox* m_chReferencia = nullptr;
    QLabel* m_label2 = nullptr;
    articulosLocalizador::Opciones m_opciones;  // as read at the opening
};
