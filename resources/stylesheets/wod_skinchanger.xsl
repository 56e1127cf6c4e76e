<?xml version="1.0" encoding="UTF-8"?>
<!--
  Gloamhold: printable character sheet of a skinchanger (type "Skinchanger").

  The mortal page (wod_wod.xsl) with what a skinchanger adds: the power rows as aspects,
  the first two being the thieving and the talisman aspect, and an Essence row of six boxes
  after willpower, spent ones marked.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">

  <xsl:import href="wod_wod.xsl"/>

  <xsl:output method="html" encoding="UTF-8" indent="no" doctype-system="about:legacy-compat"/>

  <xsl:variable name="lineName" select="'Skinchanger'"/>
  <xsl:variable name="lineCaption" select="'SKINCHANGER · WEARER OF STOLEN SKINS'"/>

  <xsl:variable name="essenceBoxes" select="6"/>

  <!-- The first two rows are slots of their own kind and always shown; the others once used. -->
  <xsl:template name="powers">
    <h3>Aspects</h3>
    <table width="100%" cellspacing="0" cellpadding="1">
      <xsl:for-each select="powers/*[position() &lt;= 2 or normalize-space(@name) != '' or number(@value) &gt; 0]">
        <xsl:variable name="slot" select="count(preceding-sibling::*) + 1"/>
        <tr>
          <td class="trait">
            <xsl:choose>
              <xsl:when test="$slot = 1"><span class="legend">Thieving Aspect</span><br/></xsl:when>
              <xsl:when test="$slot = 2"><span class="legend">Talisman Aspect</span><br/></xsl:when>
            </xsl:choose>
            <xsl:choose>
              <xsl:when test="normalize-space(@name) != ''"><xsl:value-of select="@name"/></xsl:when>
              <xsl:otherwise><span class="none">—</span></xsl:otherwise>
            </xsl:choose>
          </td>
          <td class="dots">
            <xsl:call-template name="dots"><xsl:with-param name="value" select="@value"/></xsl:call-template>
          </td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="after-willpower">
    <h3>Essence</h3>
    <div class="track">
      <xsl:for-each select="essence/*[position() &lt;= $essenceBoxes]">
        <xsl:choose>
          <xsl:when test="translate(normalize-space(@value), 'TRUE', 'true') = 'true'">☒</xsl:when>
          <xsl:otherwise>☐</xsl:otherwise>
        </xsl:choose>
      </xsl:for-each>
      <xsl:if test="not(essence/*)"><span class="none">—</span></xsl:if>
    </div>
    <div class="legend">☒ spent</div>
  </xsl:template>

</xsl:stylesheet>
